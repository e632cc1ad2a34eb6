#pragma once
// Cases for the Hartree-Fock solvers: atoms whose integrals come from the
// analytic one-centre method, helium with one 1s function written out by
// hand, and runs of either solver with its final report into recording
// sinks.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/run/scf_phase.h"
#include "engine/scf/scf_closed_shell.h"
#include "engine/scf/scf_unrestricted.h"
#include "engine/integrals/analytic/atomic_integrals.h"
#include "tests/support/case_builder.h"
#include "tests/support/recording_console.h"

namespace test_support {

struct BasisEntry {
  double n;  // radial part R^n exp(-a R)
  double a;
  int angular_code;
};

inline kalp::CaseStorage bare_case(int basis_count, const std::vector<int>& occupation_alpha,
                                   const std::vector<int>& occupation_beta) {
  kalp::CaseStorage storage = built_case({.radial_kind = ' ',
                                          .basis_count = basis_count,
                                          .nuclei = {{}},
                                          .occupation_alpha = occupation_alpha,
                                          .occupation_beta = occupation_beta});
  storage.input.convergence_control = 1;
  storage.input.convergence_level = 1e-12;
  return storage;
}

// One atom at the origin; the integrals are those of the analytic method.
inline kalp::CaseStorage atom_case(double charge, const std::vector<BasisEntry>& basis,
                                   const std::vector<int>& occupation_alpha, const std::vector<int>& occupation_beta) {
  CaseSpec spec{.nuclei = {{1, 0.0, 0.0, 0.0, charge}},
                .occupation_alpha = occupation_alpha,
                .occupation_beta = occupation_beta};
  for (const BasisEntry& entry : basis)
    spec.functions.push_back({.n = entry.n, .a = entry.a, .angular_code = entry.angular_code});
  kalp::CaseStorage storage = built_case(spec);
  storage.input.convergence_control = 1;
  storage.input.convergence_level = 1e-12;
  kalp::IntegralProgress progress;
  RecordingSink console;
  kalp::atomic_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const kalp::IntegralProgress&) {}, console);
  return storage;
}

// Helium with the normalised function (z^3/pi)^1/2 exp(-z r), the classic
// variational helium: S = 1, T = z^2/2, V = -2z, (11|11) = 5z/8, so the
// energy is E = z^2 - 27z/8, lowest at z = 27/16.
inline kalp::CaseStorage helium_single_function(double z) {
  kalp::CaseStorage storage = bare_case(1, {1}, {1});
  storage.input.nucleus(1) = {1, 0.0, 0.0, 0.0, 2.0};
  storage.integrals.overlap_matrix(1, 1) = 1.0;
  storage.integrals.kinetic_matrix(1, 1) = z * z / 2.0;
  storage.integrals.attraction_matrix(1, 1) = -2.0 * z;
  storage.integrals.core_hamiltonian(1, 1) = z * z / 2.0 - 2.0 * z;
  storage.integrals.two_electron(1) = 5.0 * z / 8.0;
  return storage;
}

struct ScfRun {
  RecordingSink case_file;
  RecordingSink summary;
  RecordingSink console;
  std::size_t reads = 0;
};

enum class Solver { closed_shell, unrestricted };

inline ScfRun run_scf(kalp::CaseStorage& storage, Solver solver, std::vector<std::string> answers = {}) {
  ScfRun run;
  PreparedAnswers prepared(std::move(answers));
  kalp::Console console{run.console, [&prepared] { return prepared(); }};
  if (solver == Solver::closed_shell)
    kalp::run_closed_shell_scf(storage, run.case_file, run.summary, console);
  else
    kalp::run_unrestricted_scf(storage, run.case_file, run.summary, console);
  run.reads = prepared.reads();
  return run;
}

inline std::size_t count_lines(const std::vector<std::string>& lines, std::string_view prefix) {
  std::size_t count = 0;
  for (const std::string& line : lines)
    if (line.starts_with(prefix)) ++count;
  return count;
}

// The first line beginning with the prefix, or "" when none does.
inline std::string line_starting(const std::vector<std::string>& lines, std::string_view prefix) {
  for (const std::string& line : lines)
    if (line.starts_with(prefix)) return line;
  return "";
}

// The line `offset` lines after the first one beginning with the prefix,
// or "" when there is none.
inline std::string line_after(const std::vector<std::string>& lines, std::string_view prefix, std::size_t offset) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].starts_with(prefix)) return k + offset < lines.size() ? lines[k + offset] : "";
  return "";
}

}  // namespace test_support
