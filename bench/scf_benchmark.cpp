// Times the Fock builds of a case as large as the generator makes, 100
// basis functions, against one plain summing pass over the same packed
// integral list: the floor any build that reads every integral must pay.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/scf/fock_matrices.h"
#include "tests/support/case_builder.h"

namespace {

constexpr int basis_count = 100;
constexpr int occupied_count = 10;
constexpr int repetitions = 7;

void fill_random(kalp::CaseStorage& storage) {
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (double& x : storage.integrals.two_electron_integrals) x = value(random) * 0.01;
  for (double& x : storage.integrals.core_hamiltonian.values()) x = value(random);
  for (kalp::SquareMatrix* C : {&storage.scf.coefficients_alpha, &storage.scf.coefficients_beta})
    for (double& x : C->values()) x = value(random) * 0.1;
  for (int m = 0; m < occupied_count; ++m) {
    storage.input.occupation_alpha[static_cast<std::size_t>(m)] = 1;
    storage.input.occupation_beta[static_cast<std::size_t>(m)] = 1;
    storage.scf.occupation_total[static_cast<std::size_t>(m)] = 2;
  }
}

// The median wall time of `repetitions` calls, in seconds; `checksum`
// receives a value of the last result so the work cannot be left out.
template <typename Work>
double median_seconds(Work work, double& checksum) {
  std::vector<double> times;
  for (int r = 0; r < repetitions; ++r) {
    const auto start = std::chrono::steady_clock::now();
    checksum = work();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + repetitions / 2, times.end());
  return times[repetitions / 2];
}

}  // namespace

int main() {
  kalp::CaseStorage storage = test_support::built_case({.basis_count = basis_count});
  fill_random(storage);
  std::printf("Fock builds, %d basis functions (%zu unique integrals, %.0f MB), median of %d\n", basis_count,
              storage.integrals.two_electron_integrals.size(),
              storage.integrals.two_electron_integrals.size() * 8.0 / 1e6, repetitions);

  double checksum = 0.0;
  const double summing = median_seconds(
      [&] {
        double sum = 0.0;
        for (const double x : storage.integrals.two_electron_integrals) sum += x;
        return sum;
      },
      checksum);
  std::printf("summing pass      %8.4f s   (sum %.6f)\n", summing, checksum);
  const double closed_shell = median_seconds(
      [&] {
        return kalp::build_fock_closed_shell(storage.integrals, storage.scf.occupation_total,
                                             storage.scf.coefficients_alpha)(1, 1);
      },
      checksum);
  std::printf("closed shell      %8.4f s   %5.2f x summing\n", closed_shell, closed_shell / summing);
  const double unrestricted = median_seconds(
      [&] {
        return kalp::build_fock_unrestricted(storage.input, storage.integrals, storage.scf,
                                             storage.scf.coefficients_alpha, storage.scf.coefficients_beta)
            .alpha(1, 1);
      },
      checksum);
  std::printf("unrestricted      %8.4f s   %5.2f x summing\n", unrestricted, unrestricted / summing);
  return 0;
}
