/*
 * One-electron integrals between contracted Gaussians. For each pair of Cartesian terms, a double
 * loop over primitives is summed and then weighted by the two harmonic coefficients.
 * for_each_normalised_pair computes all pairs j >= i in batches on the engine's threads. It then
 * scales each pair by N_i N_j and hands the pairs over one at a time, in order, on the calling
 * thread. So the normalisation constants in integrals must be set before it runs, and take need
 * not be thread-safe.
 */
#include "engine/integrals/gaussian/gaussian_one_electron.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/common/thread_count.h"
#include "engine/common/worker_pool.h"
#include "engine/integrals/gaussian/cartesian_harmonics.h"
#include "engine/integrals/gaussian/nuclear_attraction.h"
#include "engine/integrals/gaussian/primitive_one_electron.h"

namespace kalp {

OneElectronValues contracted_one_electron(const ContractedGaussian& f1, const ContractedGaussian& f2,
                                          std::span<const NucleusRecord> nuclei) {
  OneElectronValues sum;
  // Every term of one harmonic meets every term of the other. For example, a harmonic of three
  // terms against one of two terms gives six term pairs, and each runs over all primitive pairs.
  for (const CartesianTerm& term1 : harmonic_to_cartesian(f1.angular_code)) {
    for (const CartesianTerm& term2 : harmonic_to_cartesian(f2.angular_code)) {
      OneElectronValues terms;
      for (const GaussianPrimitive& p1 : f1.primitives) {
        const CartesianPrimitive g1{p1.exponent, f1.centre, term1.powers};
        for (const GaussianPrimitive& p2 : f2.primitives) {
          const CartesianPrimitive g2{p2.exponent, f2.centre, term2.powers};
          const double d = p1.coefficient * p2.coefficient;
          terms.S += d * primitive_overlap(g1, g2);
          terms.T += d * primitive_kinetic(g1, g2);
          // Unlike the other five, this value is accumulated with a minus sign.
          terms.V -= d * primitive_nuclear_attraction(g1, g2, nuclei);
          // The third argument picks the axis: 0 for X, 1 for Y and 2 for Z.
          terms.X += d * primitive_moment(g1, g2, 0);
          terms.Y += d * primitive_moment(g1, g2, 1);
          terms.Z += d * primitive_moment(g1, g2, 2);
        }
      }
      // The harmonic coefficients are applied once per term pair, after the primitive sums,
      // instead of once per primitive pair.
      const double h = term1.coefficient * term2.coefficient;
      sum.S += h * terms.S;
      sum.T += h * terms.T;
      sum.V += h * terms.V;
      sum.X += h * terms.X;
      sum.Y += h * terms.Y;
      sum.Z += h * terms.Z;
    }
  }
  // H is assembled only from the totals; the per-term loop never accumulates it.
  sum.H = sum.T + sum.V;
  return sum;
}

void announce_one_electron_integral(LineSink& console, int i, char letter, int j) {
  // I2 gives each index two columns, so 1 prints as " 1".
  static const Layout progress_line{R"("CALCULANDO LA INTEGRAL: <",I2,"|",A1,"|",I2,">")"};
  console.write_blank_lines(5);
  console.write(progress_line, {i, std::string(1, letter), j});
}

void for_each_normalised_pair(const CaseInput& input, const IntegralSet& integrals,
                              const std::vector<ContractedGaussian>& basis,
                              const std::function<void(int i, int j, const OneElectronValues& values)>& take) {
  // The pairs (i, j), j >= i, in the order they are taken; a batch of them
  // is computed on every thread, then handed over.
  std::vector<std::pair<int, int>> pairs;
  for (int i = 1; i <= input.basis_count(); ++i)
    for (int j = i; j <= input.basis_count(); ++j) pairs.emplace_back(i, j);
  const int threads = engine_thread_count();
  // With 4 threads a batch holds 64 pairs, and values is reused from one batch to the next.
  const std::size_t batch = 16 * static_cast<std::size_t>(threads);
  std::vector<OneElectronValues> values(batch);
  for (std::size_t first = 0; first < pairs.size(); first += batch) {
    // The last batch may be shorter. For example, 10 functions give 55 pairs, so there is a single
    // batch of 55 when the batch size is 64.
    const std::size_t count = std::min(batch, pairs.size() - first);
    // Each worker writes only its own values[k], so no two threads touch the same slot. take runs
    // only after the batch is complete.
    engine_pool().for_each(count, [&](std::size_t k) {
      const auto [i, j] = pairs[first + k];
      values[k] = contracted_one_electron(basis[static_cast<std::size_t>(i - 1)],
                                          basis[static_cast<std::size_t>(j - 1)], input.nuclei);
    });
    for (std::size_t k = 0; k < count; ++k) {
      const auto [i, j] = pairs[first + k];
      OneElectronValues& pair_values = values[k];
      const double NN = integrals.normalisation_of(i) * integrals.normalisation_of(j);
      for (double* value : {&pair_values.S, &pair_values.T, &pair_values.V, &pair_values.H, &pair_values.X,
                            &pair_values.Y, &pair_values.Z})
        *value *= NN;
      // H is rebuilt from the scaled T and V, so the H that is handed over is their sum as stored.
      pair_values.H = pair_values.T + pair_values.V;
      take(i, j, pair_values);
    }
  }
}

void gaussian_one_electron_all(const CaseInput& input, IntegralSet& integrals,
                               const std::vector<ContractedGaussian>& basis, LineSink& console) {
  for_each_normalised_pair(input, integrals, basis, [&](int i, int j, const OneElectronValues& values) {
    // Only six integrals are announced per pair; H is stored but gets no progress line.
    for (const char letter : {'S', 'T', 'V', 'X', 'Y', 'Z'}) announce_one_electron_integral(console, i, letter, j);
    store_one_electron_values(input, integrals, i, j, values);
  });
}

}  // namespace kalp
