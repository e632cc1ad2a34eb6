// Times both MP2 forms on random integrals of a case as large as the
// generator makes: 100 basis functions, 10 occupied orbitals per spin.
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/case/case_storage.h"
#include "engine/correlation/mp2.h"
#include "tests/support/case_builder.h"

namespace {

constexpr int basis_count = 100;
constexpr int occupied_count = 10;

void fill_random(kalp::CaseStorage& storage, std::mt19937_64& random) {
  // Occupied energies lie in [-2, -1] and virtual ones in [0.5, 2], so every
  // virtual-minus-occupied energy gap is at least 0.5 - (-1) = 1.5, which keeps the MP2
  // denominators away from zero.
  std::uniform_real_distribution<double> value(-1.0, 1.0), occupied(-2.0, -1.0), virtuals(0.5, 2.0);
  // Random values in the packed order keep the integrals' eight-fold symmetry.
  for (double& x : storage.integrals.two_electron_integrals) x = value(random) * 0.01;
  for (kalp::SquareMatrix* C : {&storage.scf.coefficients_alpha, &storage.scf.coefficients_beta})
    for (double& x : C->values()) x = value(random) * 0.1;
  // Orbitals are numbered from 1 and stored at m - 1; orbitals 1 to 10 are occupied in both spins
  // and 11 to 100 are virtual, each spin drawing its own energies.
  for (int m = 1; m <= basis_count; ++m) {
    const bool is_occupied = m <= occupied_count;
    for (std::vector<int>* occupation : {&storage.input.occupation_alpha, &storage.input.occupation_beta})
      (*occupation)[static_cast<std::size_t>(m - 1)] = is_occupied ? 1 : 0;
    for (std::vector<double>* energies : {&storage.scf.orbital_energies_alpha, &storage.scf.orbital_energies_beta})
      (*energies)[static_cast<std::size_t>(m - 1)] = is_occupied ? occupied(random) : virtuals(random);
  }
}

// Form is any callable taking input, integrals and SCF data and returning an Mp2Result; only that
// call is timed, not the printing.
template <typename Form>
void time_form(const char* name, Form form, kalp::CaseStorage& storage) {
  const auto start = std::chrono::steady_clock::now();
  const kalp::Mp2Result result = form(storage.input, storage.integrals, storage.scf);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%-14s %8.3f s   E2 = %.10f%s\n", name, elapsed.count(), result.correlation_energy,
              result.defined() ? "" : " (undefined)");
}

}  // namespace

int main() {
  kalp::CaseStorage storage = test_support::built_case({.basis_count = basis_count});
  // A fixed seed gives the same random case on every run, so timings and energies can be compared
  // across builds.
  std::mt19937_64 random(2024);
  fill_random(storage, random);
  std::printf("MP2, %d basis functions, %d occupied orbitals per spin\n", basis_count, occupied_count);
  // Both forms read the one storage filled above, unchanged between the calls.
  time_form("closed shell", kalp::mp2_closed_shell, storage);
  time_form("spin orbitals", kalp::mp2_spin_orbital, storage);
  return 0;
}
