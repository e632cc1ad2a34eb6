// What two sets of two-electron integrals of one case do to its energies,
// with everything else the same: the case, its one-electron matrices and
// the SCF, restored from the integral file a restart ("LEE") case names;
// the two-electron integrals in full precision from two files that
// bench_gaussian_benchmark --keep-integral-files wrote (two engines, say).
// For each set it runs the case's SCF from its starting coefficients and
// MP2, and then prints the first-order change the difference of the sets
// makes, E[P; A] - E[P; B] with the density P of A's converged orbitals:
// when that matches the difference of the SCF energies, the integrals, not
// where each SCF stops, make it.
//
//   build/bench_two_electron_energy_difference RESTART.DAT A.values B.values
//     (RESTART.DAT one case, its integral file named beside it: the output
//     of bench_gaussian_benchmark --data-case NAME --read-back)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/case/case_reader.h"
#include "engine/correlation/mp2.h"
#include "engine/integral_file/integral_file.h"
#include "engine/scf/fock_matrices.h"
#include "engine/scf/scf_closed_shell.h"

namespace {

class NullSink : public kalp::LineSink {
 public:
  void write_line(std::string_view) override {}
};

std::vector<double> read_values(const char* path, std::size_t count) {
  std::vector<double> values(count);
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr || std::fread(values.data(), sizeof(double), count, file) != count || std::fgetc(file) != EOF) {
    std::fprintf(stderr, "%s: not %zu doubles\n", path, count);
    std::exit(1);
  }
  std::fclose(file);
  return values;
}

// sum over i, j of D(i, j) (H(i, j) + F(i, j)) with the storage's integrals
// and the given orbitals, as the closed-shell SCF forms its energy.
double electronic_energy(const kalp::CaseStorage& storage, const kalp::SquareMatrix& coefficients) {
  const kalp::PackedSymmetricMatrix F =
      kalp::build_fock_closed_shell(storage.integrals, storage.scf.occupation_total, coefficients);
  const kalp::SquareMatrix D =
      kalp::weighted_density(coefficients, kalp::half_occupation_weights(storage.scf.occupation_total));
  double sum = 0.0;
  for (int i = 1; i <= storage.input.basis_count(); ++i)
    for (int j = 1; j <= storage.input.basis_count(); ++j)
      sum += D(i, j) * (storage.integrals.core_hamiltonian(i, j) + F(i, j));
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RESTART.DAT A.values B.values\n", argv[0]);
    return 2;
  }
  const std::filesystem::path data = argv[1];
  kalp::CaseStorage restored;
  restored.case_number = 1;
  kalp::TextFileReader file(data);
  file.read_line();  // the case's separator
  kalp::read_case_data(file, restored, data.parent_path());
  kalp::IntegralProgress progress;
  kalp::read_integral_file(restored, progress);

  NullSink sink;
  kalp::Console console{sink, [] { return std::optional<std::string>{}; }};
  kalp::SquareMatrix orbitals_of_a;
  double energy_of_a = 0.0;
  for (int k = 2; k <= 3; ++k) {
    kalp::CaseStorage storage = restored;
    storage.integrals.two_electron_integrals = read_values(argv[k], storage.integrals.two_electron_integrals.size());
    const kalp::ScfResult scf =
        kalp::scf_closed_shell(storage.case_number, storage.input, storage.integrals, storage.scf, sink, sink, console);
    const kalp::Mp2Result mp2 = kalp::mp2_closed_shell(storage.input, storage.integrals, storage.scf);
    const std::filesystem::path values = argv[k];
    std::printf("  %c (%s): E(HF) %.14f, E(MP2) %.14f, %d SCF iterations\n", k == 2 ? 'A' : 'B',
                (values.parent_path().filename() / values.filename()).c_str(), storage.scf.hf_total_energy,
                mp2.correlation_energy, scf.iteration.iteration);
    if (k == 2) {
      orbitals_of_a = storage.scf.coefficients_alpha;
      energy_of_a = electronic_energy(storage, orbitals_of_a);
    } else {
      std::printf("  first order, E[P; A] - E[P; B] with A's orbitals: %.3e\n",
                  energy_of_a - electronic_energy(storage, orbitals_of_a));
    }
    std::fflush(stdout);
  }
  return 0;
}
