#include "engine/integrals/gaussian/gaussian_integrals.h"

#include <cmath>

#include "engine/case/case_kinds.h"
#include "engine/integrals/gaussian/gaussian_one_electron.h"
#include "engine/integrals/gaussian/gaussian_two_electron.h"
#include "engine/integrals/method_messages.h"

namespace kalp {
namespace {

const ContractedGaussian& member(const std::vector<ContractedGaussian>& basis, int i) {
  return basis[static_cast<std::size_t>(i - 1)];
}

void normalise(CaseStorage& storage, const std::vector<ContractedGaussian>& basis, LineSink& console) {
  for (int i = 1; i <= storage.basis_count; ++i) {
    announce_one_electron_integral(console, i, 'S', i);
    const double S_ii = contracted_one_electron(member(basis, i), member(basis, i), storage.nuclei).S;
    storage.function(i).normalisation = 1.0 / std::sqrt(S_ii);
  }
}

void compute_single_integral(CaseStorage& storage, const std::vector<ContractedGaussian>& basis, LineSink& console) {
  const auto& [i, j, k, l] = storage.single_integral_indices;
  const char letter = integral_letter_named(storage.single_integral_letter);
  if (asks_two_electron_integral(letter)) {
    console.write_blank_lines(5);
    storage.single_integral_value = gaussian_two_electron_integral(storage, basis, i, j, k, l, console);
    return;
  }
  announce_one_electron_integral(console, i, letter, j);
  const OneElectronValues values = contracted_one_electron(member(basis, i), member(basis, j), storage.nuclei);
  storage.single_integral_value =
      one_electron_value(values, letter) * storage.function(i).normalisation * storage.function(j).normalisation;
}

}  // namespace

void gaussian_integrals_driver(CaseStorage& storage, IntegralProgress& progress, const CheckpointWriter& checkpoint,
                               LineSink& console, GaussianCountRule count_rule) {
  const std::vector<ContractedGaussian> basis = expand_basis(storage, count_rule, console);
  normalise(storage, basis, console);
  if (asks_single_integral(storage.single_integral_flag)) {
    compute_single_integral(storage, basis, console);
    return;
  }
  if (progress.integral_stage < 3) {
    console.write_blank_lines(30);
    announce_integral_phase(storage.case_number, console, "      INTEGRALES MONOELECTRONICAS...");
    gaussian_one_electron_all(storage, basis, console);
    progress.integral_stage = 3;
    progress.two_electron_counter = 0;
    checkpoint(progress);
  }
  // A phase left unfinished is computed again: its checkpoints hold
  // integrals ahead of their counter.
  const bool phase_complete =
      progress.integral_stage >= 4 && progress.two_electron_counter >= storage.two_electron_length;
  if (storage.electron_count > 1 && !phase_complete) {
    announce_integral_phase(storage.case_number, console, "      INTEGRALES BIELECTRONICAS...");
    gaussian_two_electron_all(storage, basis, progress, checkpoint, console);
    checkpoint(progress);
  }
}

}  // namespace kalp
