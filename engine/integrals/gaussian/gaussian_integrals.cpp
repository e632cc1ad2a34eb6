/*
 * Fits the Gaussian expansion into the shared integral frame. The constructor first snapshots a
 * restored file, then expands the basis, sets each normalisation constant from the function's own
 * overlap, and checks the constants against the file's. run_integral_method then calls
 * single_integral, or the one-electron stage followed by the two-electron phase. The work itself
 * goes to gaussian_one_electron and gaussian_two_electron. Both read the normalisation constants,
 * so nothing may run before the constructor finishes.
 */
#include "engine/integrals/gaussian/gaussian_integrals.h"

#include <cmath>
#include <vector>

#include "engine/case/case_kinds.h"
#include "engine/integral_file/integral_file_format.h"
#include "engine/integral_file/restored_values.h"
#include "engine/integrals/gaussian/gaussian_one_electron.h"
#include "engine/integrals/gaussian/gaussian_two_electron.h"
#include "engine/integrals/integral_method_frame.h"
#include "engine/integrals/method_messages.h"

namespace kalp {
namespace {

// Functions are numbered from 1, so function i sits at basis[i - 1].
const ContractedGaussian& member(const std::vector<ContractedGaussian>& basis, int i) {
  return basis[static_cast<std::size_t>(i - 1)];
}

void normalise(const CaseInput& input, IntegralSet& integrals, const std::vector<ContractedGaussian>& basis,
               LineSink& console) {
  // N_i = 1 / sqrt(S_ii) of the unnormalised contraction. For example, S_ii = 4 gives 0.5. Each
  // one is announced as <i|S|i>.
  for (int i = 1; i <= input.basis_count(); ++i) {
    announce_one_electron_integral(console, i, 'S', i);
    const double S_ii = contracted_one_electron(member(basis, i), member(basis, i), input.nuclei).S;
    integrals.normalisation_of(i) = 1.0 / std::sqrt(S_ii);
  }
}

// The basis expanded and normalised, every integral over its Gaussians. A
// restored file's constants and one-electron matrices are computed again
// from its data: they must be the file's.
class GaussianMethod {
 public:
  static constexpr ResumeRule resume_rule = gaussian_resume_rule;

  GaussianMethod(const CaseInput& input, IntegralSet& integrals, int case_number, LineSink& console,
                 GaussianCountRule count_rule, const IntegralProgress& progress)
      : restored_(input, integrals, case_number, progress), input_(input), integrals_(integrals), console_(console),
        basis_(expand_basis(input, integrals.gaussians_per_function, count_rule, console)) {
    // This must come after restored_ is built, because normalise overwrites
    // integrals_.normalisation and the check compares the new values with the file's.
    normalise(input_, integrals_, basis_, console_);
    restored_.require_normalisation_agreement({integrals_.normalisation});
  }

  // The one-electron matrices the frame keeps, computed again without a
  // word into an integral set of their own.
  void require_kept_one_electron_agreement() const {
    // This is a scratch set, so integrals_ is left as it is. Each matrix block is sized to the
    // basis so that store_one_electron_values can fill it. The lambda writes no progress lines.
    IntegralSet computed;
    for (const integral_file::MatrixBlock& block : integral_file::matrix_blocks())
      computed.*block.matrix = PackedSymmetricMatrix(input_.basis_count());
    for_each_normalised_pair(input_, integrals_, basis_, [&](int i, int j, const OneElectronValues& values) {
      store_one_electron_values(input_, computed, i, j, values);
    });
    restored_.require_one_electron_agreement(computed);
  }

  void single_integral() {
    const auto& [i, j, k, l] = input_.single_integral_indices;
    const char letter = integral_letter_named(input_.single_integral_letter);
    // The two-electron path writes its own five blank lines. On the one-electron path,
    // announce_one_electron_integral writes them.
    if (asks_two_electron_integral(letter)) {
      console_.write_blank_lines(5);
      integrals_.single_integral_value =
          gaussian_two_electron_integral(input_, integrals_, basis_, i, j, k, l, console_);
      return;
    }
    announce_one_electron_integral(console_, i, letter, j);
    const OneElectronValues values = contracted_one_electron(member(basis_, i), member(basis_, j), input_.nuclei);
    // contracted_one_electron returns unnormalised values, so both constants are applied here.
    integrals_.single_integral_value =
        one_electron_value(values, letter) * integrals_.normalisation_of(i) * integrals_.normalisation_of(j);
  }

  // Nothing to set up, because the constructor has already built the basis and the constants.
  void prepare_one_electron_stage() {}
  void one_electron_stage() {
    gaussian_one_electron_all(input_, integrals_, basis_, console_);
    // Once they are computed, the matrices of a restored file must match the new ones.
    restored_.require_one_electron_agreement(integrals_);
  }

  void two_electron_phase(IntegralProgress& progress, const CheckpointWriter& checkpoint) {
    gaussian_two_electron_all(input_, integrals_, basis_, progress, checkpoint, console_);
    // store_quartets checkpoints after each integral; this last call records the progress once
    // every quartet is stored.
    checkpoint(progress);
  }

  void finish(const IntegralProgress&, const CheckpointWriter&) {}

 private:
  const RestoredValues restored_;  // before the constants computed again replace the file's
  const CaseInput& input_;
  IntegralSet& integrals_;
  LineSink& console_;
  // Members are initialised in declaration order, so expand_basis runs after restored_ has taken
  // its snapshot.
  const std::vector<ContractedGaussian> basis_;
};

}  // namespace

void gaussian_integrals_driver(const CaseInput& input, IntegralSet& integrals, int case_number,
                               IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console,
                               GaussianCountRule count_rule) {
  // Constructing the method expands and normalises the basis before the frame starts any stage.
  GaussianMethod method(input, integrals, case_number, console, count_rule, progress);
  run_integral_method(method, input, integrals, case_number, progress, checkpoint, console);
}

}  // namespace kalp
