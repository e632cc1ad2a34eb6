#pragma once
// Hands out the STO-nG expansions (sto_ng_tables.h) by principal number N,
// angular momentum l and count. An N below the lowest shell of l takes that
// shell (N = 1 with l = 1 gives 2p); l below 0 counts as 0.
#include <vector>

#include "engine/integrals/gaussian/sto_ng_tables.h"
#include "engine/text/text_file.h"

namespace kalp {

struct StoNgPair {
  double exponent;     // c_k
  double coefficient;  // d_k
};

// The orbital's table. N above 7 or l above 6 writes "N = " or "L = " with
// the value on the console and stops: "NO HAY EXPANSION GAUSSIANA PARA ESE n"
// or "... L".
const StoNgTable& sto_ng_orbital(int N, int l, LineSink& console);

// The count pairs of one expansion, in the table's order; a count outside
// the table's range stops with "no hay ese desarrollo para la 6s" (the
// orbital's own label).
std::vector<StoNgPair> sto_ng_expansion(const StoNgTable& orbital, int count);

}  // namespace kalp
