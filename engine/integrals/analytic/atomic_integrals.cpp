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

void apply_radial_normalisation(CaseStorage& storage) {
  for (int i = 1; i <= storage.input.basis_count(); ++i) {
    const BasisFunctionRecord& function = storage.input.function(i);
    storage.integrals.normalisation_of(i) = radial_normalisation(static_cast<int>(std::lround(function.n)), function.a);
  }
}

// The case checked as one atom, with the radial constants in place while
// the integrals are computed and the total ones once they are.
class AnalyticMethod {
 public:
  static constexpr ResumeRule resume_rule = analytic_resume_rule;

  AnalyticMethod(CaseStorage& storage, LineSink& console, const IntegralProgress& progress)
      : restored_(storage, progress), storage_(checked(storage)), couplings_(console) {}

  void single_integral() {
    const auto& [i, j, k, l] = storage_.input.single_integral_indices;
    const char letter = integral_letter_named(storage_.input.single_integral_letter);
    storage_.integrals.single_integral_value = asks_two_electron_integral(letter)
                                                   ? atomic_two_electron_integral(storage_, couplings_, i, j, k, l)
                                                   : atomic_one_electron_integral(storage_, couplings_, i, j, letter);
  }

  void prepare_one_electron_stage() {}
  // A restored file's matrices and constants are computed again: they must
  // be the file's.
  void one_electron_stage() {
    atomic_one_electron_all(storage_, couplings_);
    restored_.require_one_electron_agreement(storage_);
    std::vector<double> totals, radials;
    for (int i = 1; i <= storage_.input.basis_count(); ++i) {
      const double radial = storage_.integrals.normalisation_of(i);
      totals.push_back(radial * angular_normalisation(storage_.input.function(i).angular_code));
      radials.push_back(radial);
    }
    restored_.require_normalisation_agreement(storage_, {totals, radials});
  }

  void two_electron_phase(IntegralProgress& progress, const CheckpointWriter& checkpoint) {
    atomic_two_electron_all(storage_, couplings_, progress, checkpoint);
  }

  // The phase closes with the total constants, which the file keeps.
  void finish(const IntegralProgress& progress, const CheckpointWriter& checkpoint) {
    apply_angular_normalisation(storage_);
    if (storage_.input.electron_count > 1) checkpoint(progress);
  }

 private:
  // Refuses what the method cannot compute before any work, then sets the
  // radial constants; returns the storage.
  static CaseStorage& checked(CaseStorage& storage) {
    const bool single_integral = asks_single_integral(storage.input.single_integral_flag);
    check_atomic_case(storage, !single_integral && storage.input.electron_count > 1);
    if (single_integral) {
      const auto& [i, j, k, l] = storage.input.single_integral_indices;
      check_atomic_single_integral(storage, integral_letter_named(storage.input.single_integral_letter), i, j, k, l);
    }
    apply_radial_normalisation(storage);
    return storage;
  }

  const RestoredValues restored_;  // before the radial constants replace the file's
  CaseStorage& storage_;
  const AngularCouplingTable couplings_;
};

}  // namespace

void atomic_integrals_driver(CaseStorage& storage, IntegralProgress& progress, const CheckpointWriter& checkpoint,
                             LineSink& console) {
  AnalyticMethod method(storage, console, progress);
  run_integral_method(method, storage, progress, checkpoint, console);
}

double angular_normalisation(int angular_code) {
  const int l = angular_l(angular_code);
  const int m = std::abs(angular_m(angular_code));
  const double legendre = std::sqrt((2 * l + 1) * factorial_real(l - m) / (2.0 * factorial_real(l + m)));
  return legendre / (m != 0 ? std::sqrt(pi) : std::sqrt(2.0 * pi));
}

void apply_angular_normalisation(CaseStorage& storage) {
  for (int i = 1; i <= storage.input.basis_count(); ++i)
    storage.integrals.normalisation_of(i) *= angular_normalisation(storage.input.function(i).angular_code);
}

}  // namespace kalp
