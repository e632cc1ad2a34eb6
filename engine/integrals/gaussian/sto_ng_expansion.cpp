/*
 * Finds an orbital's STO-nG table by N and l, then copies out the exponent and coefficient pairs
 * of one expansion; sto_ng_orbital supplies the table that sto_ng_expansion reads.
 */
#include "engine/integrals/gaussian/sto_ng_expansion.h"

#include <algorithm>
#include <string>

#include "engine/common/errors.h"

namespace kalp {
namespace {

const StoNgTable& table_of(int N, int l) {
  for (const StoNgTable& table : sto_ng_tables)
    if (table.N == N && table.l == l) return table;
  throw FatalStop(" NO HAY EXPANSION GAUSSIANA PARA ESE n");  // not reached for 1 <= N <= 7, 0 <= l <= 6
}

}  // namespace

const StoNgTable& sto_ng_orbital(int N, int l, LineSink& console) {
  if (N > 7) {
    console.write_free({"N = ", N});
    throw FatalStop("NO HAY EXPANSION GAUSSIANA PARA ESE n");
  }
  if (l > 6) {
    console.write_free({"L = ", l});
    throw FatalStop("NO HAY EXPANSION GAUSSIANA PARA ESE L");
  }
  const int shell_l = std::max(l, 0);
  return table_of(std::max(N, shell_l + 1), shell_l);
}

std::vector<StoNgPair> sto_ng_expansion(const StoNgTable& orbital, int count) {
  if (count > orbital.last_count || (count > 0 && count < orbital.first_count))
    throw FatalStop(std::string("no hay ese desarrollo para la ") + orbital.label);
  std::vector<StoNgPair> pairs;
  // A count of zero or below passes the range check above and yields no pairs.
  if (count <= 0) return pairs;
  // A table holds its expansions back to back for counts first_count to last_count, so count n
  // starts after the pairs of all smaller counts; with first_count 1 and count 3, start is 3 - 0 =
  // 3, past the one pair of count 1 and the two of count 2.
  const auto start =
      static_cast<std::size_t>(count * (count - 1) / 2 - orbital.first_count * (orbital.first_count - 1) / 2);
  for (std::size_t k = start; k < start + static_cast<std::size_t>(count); ++k) {
    const double stored = orbital.exponents[k];
    pairs.push_back({orbital.stores_square_roots ? stored * stored : stored, orbital.coefficients[k]});
  }
  return pairs;
}

}  // namespace kalp
