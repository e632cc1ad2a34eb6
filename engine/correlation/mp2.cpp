#include "engine/correlation/mp2.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/common/errors.h"
#include "engine/common/memory.h"
#include "engine/correlation/mo_eri.h"

namespace kalp {
namespace {

// The occupied and the virtual orbitals of one spin, with their energies.
struct SpinOrbitals {
  OrbitalSet occupied;
  OrbitalSet virtuals;
  std::vector<double> occupied_energies;
  std::vector<double> virtual_energies;
  int number_offset = 0;  // added to an orbital number to give its spin-orbital number
};

SpinOrbitals partition_orbitals(int n, const IntegralSet& integrals, const SquareMatrix& C,
                                const std::vector<double>& energies, const std::vector<int>& occupation,
                                int number_offset) {
  if (C.dimension() != n || energies.size() != static_cast<std::size_t>(n) ||
      occupation.size() != static_cast<std::size_t>(n) ||
      integrals.two_electron_integrals.size() != static_cast<std::size_t>(two_electron_size(n)))
    throw std::invalid_argument("MP2 on case arrays not sized for the basis");
  std::vector<int> occupied, virtuals;
  for (int m = 1; m <= n; ++m) {
    const int value = occupation[static_cast<std::size_t>(m - 1)];
    if (value == 1) occupied.push_back(m);
    if (value == 0) virtuals.push_back(m);
  }
  SpinOrbitals orbitals{select_orbitals(C, occupied), select_orbitals(C, virtuals), {}, {}, number_offset};
  for (const int m : occupied) orbitals.occupied_energies.push_back(energies[static_cast<std::size_t>(m - 1)]);
  for (const int m : virtuals) orbitals.virtual_energies.push_back(energies[static_cast<std::size_t>(m - 1)]);
  return orbitals;
}

enum class PairKind {
  every_pair,     // every ordered i, j and a, b
  distinct_pair,  // i < j and a < b only: the same-spin terms with i = j or a = b vanish
};

// Calls visit(i, a, j, b, denominator) for i, a of `first` and j, b of
// `second` (positions from 0), with i outermost, then j, a, b; stops early
// when visit returns false.
template <typename Visit>
void for_each_quadruple(const SpinOrbitals& first, const SpinOrbitals& second, PairKind kind, Visit visit) {
  const int i_count = first.occupied.size(), j_count = second.occupied.size();
  const int a_count = first.virtuals.size(), b_count = second.virtuals.size();
  for (int i = 0; i < i_count; ++i) {
    for (int j = kind == PairKind::distinct_pair ? i + 1 : 0; j < j_count; ++j) {
      const double occupied_sum =
          first.occupied_energies[static_cast<std::size_t>(i)] + second.occupied_energies[static_cast<std::size_t>(j)];
      for (int a = 0; a < a_count; ++a) {
        for (int b = kind == PairKind::distinct_pair ? a + 1 : 0; b < b_count; ++b) {
          const double denominator = occupied_sum - first.virtual_energies[static_cast<std::size_t>(a)] -
                                     second.virtual_energies[static_cast<std::size_t>(b)];
          if (!visit(i, a, j, b, denominator)) return;
        }
      }
    }
  }
}

// Searched before any integral is transformed, since the energies alone
// decide it.
std::optional<ZeroDenominator> find_zero_denominator(const SpinOrbitals& first, const SpinOrbitals& second,
                                                     PairKind kind) {
  std::optional<ZeroDenominator> found;
  for_each_quadruple(first, second, kind, [&](int i, int a, int j, int b, double denominator) {
    if (std::abs(denominator) >= mp2_denominator_floor) return true;
    found = ZeroDenominator{first.occupied.orbital_numbers[static_cast<std::size_t>(i)] + first.number_offset,
                            second.occupied.orbital_numbers[static_cast<std::size_t>(j)] + second.number_offset,
                            first.virtuals.orbital_numbers[static_cast<std::size_t>(a)] + first.number_offset,
                            second.virtuals.orbital_numbers[static_cast<std::size_t>(b)] + second.number_offset};
    return false;
  });
  return found;
}

// Sum over the quadruples of numerator(i, a, j, b) / denominator.
template <typename Numerator>
double sum_quadruples(const SpinOrbitals& first, const SpinOrbitals& second, PairKind kind, Numerator numerator) {
  double sum = 0.0;
  for_each_quadruple(first, second, kind, [&](int i, int a, int j, int b, double denominator) {
    sum += numerator(i, a, j, b) / denominator;
    return true;
  });
  return sum;
}

Mp2Result closed_shell_energy(const CaseInput& input, const IntegralSet& integrals, const ScfState& scf) {
  const SpinOrbitals orbitals = partition_orbitals(input.basis_count(), integrals, scf.coefficients_alpha,
                                                   scf.orbital_energies_alpha, input.occupation_alpha, 0);
  if (const auto zero = find_zero_denominator(orbitals, orbitals, PairKind::every_pair)) return {0.0, zero};
  const MoIntegralBlock K = mo_eri(integrals.two_electron_integrals, orbitals.occupied, orbitals.virtuals,
                                   orbitals.occupied, orbitals.virtuals);
  // Eqn. 6.74: (ia|jb) [2 (ia|jb) - (ib|ja)].
  return {sum_quadruples(orbitals, orbitals, PairKind::every_pair,
                         [&](int i, int a, int j, int b) {
                           return K(i, a, j, b) * (2.0 * K(i, a, j, b) - K(i, b, j, a));
                         }),
          std::nullopt};
}

// <IJ||AB> = (IA|JB) - (IB|JA) for four orbitals of one spin; taken over
// i < j and a < b, the four orderings of each pair give the factor 1/4 back.
double same_spin_energy(const SpinOrbitals& orbitals, const MoIntegralBlock& K) {
  return sum_quadruples(orbitals, orbitals, PairKind::distinct_pair, [&](int i, int a, int j, int b) {
    const double t = K(i, a, j, b) - K(i, b, j, a);
    return t * t;
  });
}

// I, A alpha and J, B beta: <IJ||AB> = (IA|JB), the exchange term has no
// matching spins. The orderings J, I and B, A and the exchanged pairs give
// the same terms four times, cancelling the factor 1/4.
double opposite_spin_energy(const SpinOrbitals& alpha, const SpinOrbitals& beta, const MoIntegralBlock& K) {
  return sum_quadruples(alpha, beta, PairKind::every_pair,
                        [&](int i, int a, int j, int b) { return K(i, a, j, b) * K(i, a, j, b); });
}

Mp2Result spin_orbital_energy(const CaseInput& input, const IntegralSet& integrals, const ScfState& scf) {
  const int n = input.basis_count();
  const SpinOrbitals alpha =
      partition_orbitals(n, integrals, scf.coefficients_alpha, scf.orbital_energies_alpha, input.occupation_alpha, 0);
  const SpinOrbitals beta =
      partition_orbitals(n, integrals, scf.coefficients_beta, scf.orbital_energies_beta, input.occupation_beta, n);
  for (const auto& [first, second, kind] :
       {std::tuple{&alpha, &alpha, PairKind::distinct_pair}, std::tuple{&beta, &beta, PairKind::distinct_pair},
        std::tuple{&alpha, &beta, PairKind::every_pair}})
    if (const auto zero = find_zero_denominator(*first, *second, kind)) return {0.0, zero};

  double energy = 0.0;
  {
    // One alpha half-transformation serves both spins of electron 2; it is
    // released before the beta one is made.
    const HalfTransformedIntegrals half =
        transform_first_electron(integrals.two_electron_integrals, alpha.occupied, alpha.virtuals);
    energy += same_spin_energy(alpha, transform_second_electron(half, alpha.occupied, alpha.virtuals));
    energy += opposite_spin_energy(alpha, beta, transform_second_electron(half, beta.occupied, beta.virtuals));
  }
  energy += same_spin_energy(beta, mo_eri(integrals.two_electron_integrals, beta.occupied, beta.virtuals, beta.occupied,
                                          beta.virtuals));
  return {energy, std::nullopt};
}

template <typename Compute>
Mp2Result run_with_memory_stop(const CaseInput& input, const IntegralSet& integrals, ScfState& scf, Compute compute) {
  try {
    const Mp2Result result = compute(input, integrals, scf);
    scf.mp2_correlation_energy = result.correlation_energy;
    scf.mp2_energy_defined = result.defined();
    return result;
  } catch (const std::bad_alloc&) {
    throw FatalStop(no_memory_message("LAS INTEGRALES MP2"));
  } catch (const std::length_error&) {
    throw FatalStop(no_memory_message("LAS INTEGRALES MP2"));
  }
}

}  // namespace

Mp2Result mp2_closed_shell(const CaseInput& input, const IntegralSet& integrals, ScfState& scf) {
  return run_with_memory_stop(input, integrals, scf, closed_shell_energy);
}

Mp2Result mp2_spin_orbital(const CaseInput& input, const IntegralSet& integrals, ScfState& scf) {
  return run_with_memory_stop(input, integrals, scf, spin_orbital_energy);
}

}  // namespace kalp
