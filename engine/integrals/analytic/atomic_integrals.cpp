/*
 * Runs the analytic one-atom method for one case by building an AnalyticMethod and passing it to
 * run_integral_method together with the progress, checkpoint and console. Building the method
 * first snapshots the restored values, then refuses unsupported cases and writes the radial
 * constants into `normalisation`. The one-electron stage recomputes every matrix and requires
 * agreement with the restored file. The two-electron phase fills (ij|kl). finish multiplies each
 * constant by its angular factor, so `normalisation` ends as the total constant.
 */
#include "engine/integrals/analytic/atomic_integrals.h"

#include <cmath>
#include <vector>

#include "engine/case/case_kinds.h"
#include "engine/common/constants.h"
#include "engine/common/packed_indices.h"
#include "engine/integral_file/restored_values.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/integral_method_frame.h"
#include "engine/integrals/analytic/atomic_case_check.h"
#include "engine/integrals/analytic/atomic_one_electron.h"
#include "engine/integrals/analytic/atomic_radial.h"
#include "engine/integrals/analytic/atomic_two_electron.h"
#include "engine/integrals/one_electron_values.h"

namespace kalp {
namespace {

void apply_radial_normalisation(const CaseInput& input, IntegralSet& integrals) {
  for (int i = 1; i <= input.basis_count(); ++i) {
    const BasisFunctionRecord& function = input.function(i);
    integrals.normalisation_of(i) = radial_normalisation(static_cast<int>(std::lround(function.n)), function.a);
  }
}

// The case checked as one atom, with the radial constants in place while
// the integrals are computed and the total ones once they are.
class AnalyticMethod {
 public:
  static constexpr ResumeRule resume_rule = analytic_resume_rule;

  // Members initialise in declaration order, not list order: restored_ is built before input_'s
  // initialiser runs checked(), so it sees the file's constants before the radial ones overwrite
  // them. Moving restored_ below input_ would break that.
  AnalyticMethod(const CaseInput& input, IntegralSet& integrals, int case_number, LineSink& console,
                 const IntegralProgress& progress)
      : restored_(input, integrals, case_number, progress), input_(checked(input, integrals)), integrals_(integrals),
        couplings_(console) {}

  void single_integral() {
    const auto& [i, j, k, l] = input_.single_integral_indices;
    const char letter = integral_letter_named(input_.single_integral_letter);
    // The letter alone picks the path; the one-electron path reads only i and j, and k and l are
    // ignored.
    integrals_.single_integral_value = asks_two_electron_integral(letter)
                                           ? atomic_two_electron_integral(input_, integrals_, couplings_, i, j, k, l)
                                           : atomic_one_electron_integral(input_, integrals_, couplings_, i, j, letter);
  }

  void prepare_one_electron_stage() {}
  // A restored file's matrices and constants are computed again: they must
  // be the file's.
  void one_electron_stage() {
    atomic_one_electron_all(input_, integrals_, couplings_);
    // The comparison must follow the recomputation, because it checks the freshly computed
    // matrices against the restored ones.
    restored_.require_one_electron_agreement(integrals_);
    std::vector<double> totals, radials;
    for (int i = 1; i <= input_.basis_count(); ++i) {
      const double radial = integrals_.normalisation_of(i);
      // Example for code 0 (s): the angular factor is sqrt(1/2)/sqrt(2 pi) = 0.2821, so the total
      // is 0.2821 times the radial constant.
      totals.push_back(radial * angular_normalisation(input_.function(i).angular_code));
      radials.push_back(radial);
    }
    restored_.require_normalisation_agreement({totals, radials});
  }

  void two_electron_phase(IntegralProgress& progress, const CheckpointWriter& checkpoint) {
    atomic_two_electron_all(input_, integrals_, couplings_, progress, checkpoint);
  }

  // The phase closes with the total constants, which the file keeps.
  void finish(const IntegralProgress& progress, const CheckpointWriter& checkpoint) {
    apply_angular_normalisation(input_, integrals_);
    // A one-electron case writes no checkpoint here.
    if (input_.electron_count > 1) checkpoint(progress);
  }

 private:
  // Refuses what the method cannot compute before any work, then sets the
  // radial constants; returns the input.
  static const CaseInput& checked(const CaseInput& input, IntegralSet& integrals) {
    const bool single_integral = asks_single_integral(input.single_integral_flag);
    // The second argument is true only when the two-electron integrals will be computed.
    check_atomic_case(input, !single_integral && input.electron_count > 1);
    if (single_integral) {
      const auto& [i, j, k, l] = input.single_integral_indices;
      check_atomic_single_integral(input, integral_letter_named(input.single_integral_letter), i, j, k, l);
    }
    // This runs inside the constructor's initialiser list, after restored_ is built, so the file's
    // constants are already kept.
    apply_radial_normalisation(input, integrals);
    return input;
  }

  const RestoredValues restored_;  // before the radial constants replace the file's
  const CaseInput& input_;
  IntegralSet& integrals_;
  const AngularCouplingTable couplings_;
};

}  // namespace

void atomic_integrals_driver(const CaseInput& input, IntegralSet& integrals, int case_number,
                             IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console) {
  AnalyticMethod method(input, integrals, case_number, console, progress);
  run_integral_method(method, input, integrals, case_number, progress, checkpoint, console);
}

// Example, code 4 (l = 2, m = +2): sqrt(5 * 0! / (2 * 4!)) = sqrt(5/48) = 0.3227, divided by
// sqrt(pi) gives 0.1821.
double angular_normalisation(int angular_code) {
  const int l = angular_l(angular_code);
  const int m = std::abs(angular_m(angular_code));
  const double legendre = std::sqrt((2 * l + 1) * factorial_real(l - m) / (2.0 * factorial_real(l + m)));
  // For m = 0 the azimuthal factor is 1, whose square integrates to 2 pi over phi; cos and sin
  // squared integrate to pi.
  return legendre / (m != 0 ? std::sqrt(pi) : std::sqrt(2.0 * pi));
}

// Multiplies in place, so it must run exactly once, after all integrals are computed; a second
// call would apply the angular factor twice.
void apply_angular_normalisation(const CaseInput& input, IntegralSet& integrals) {
  for (int i = 1; i <= input.basis_count(); ++i)
    integrals.normalisation_of(i) *= angular_normalisation(input.function(i).angular_code);
}

}  // namespace kalp
