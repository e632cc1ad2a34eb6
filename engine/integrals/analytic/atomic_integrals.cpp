#include "engine/integrals/analytic/atomic_integrals.h"

#include <algorithm>
#include <cmath>

#include "engine/case/case_kinds.h"
#include "engine/common/constants.h"
#include "engine/common/packed_indices.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/method_messages.h"
#include "engine/integrals/analytic/atomic_case_check.h"
#include "engine/integrals/analytic/atomic_one_electron.h"
#include "engine/integrals/analytic/atomic_radial.h"
#include "engine/integrals/analytic/atomic_two_electron.h"
#include "engine/integrals/one_electron_values.h"

namespace kalp {
namespace {

void apply_radial_normalisation(CaseStorage& storage) {
  for (BasisFunctionRecord& function : storage.basis_functions)
    function.normalisation = radial_normalisation(static_cast<int>(std::lround(function.n)), function.a);
}

// Only a restored stage 4 carries two-electron integrals: serials beyond the
// list, or a counter restored with an earlier stage, would let the SCF run on
// integrals nobody computed.
PackedIndex restored_two_electron_count(const CaseStorage& storage, const IntegralProgress& progress) {
  if (progress.integral_stage < 4) return 0;
  return std::clamp(progress.two_electron_counter, PackedIndex{0}, storage.two_electron_length);
}

}  // namespace

void atomic_integrals_driver(CaseStorage& storage, IntegralProgress& progress, const CheckpointWriter& checkpoint,
                             LineSink& console) {
  const bool single_integral = asks_single_integral(storage.single_integral_flag);
  const bool two_electron_phase = !single_integral && storage.electron_count > 1;
  check_atomic_case(storage, two_electron_phase);
  if (single_integral) {
    const auto& [i, j, k, l] = storage.single_integral_indices;
    check_atomic_single_integral(storage, integral_letter_named(storage.single_integral_letter), i, j, k, l);
  }

  apply_radial_normalisation(storage);
  if (single_integral) {
    const auto& [i, j, k, l] = storage.single_integral_indices;
    atomic_single_integral(storage, integral_letter_named(storage.single_integral_letter), i, j, k, l, console);
    return;
  }

  const AngularCouplingTable couplings(console);
  console.write_blank_lines(30);
  announce_integral_phase(storage.case_number, console, "      INTEGRALES MONOELECTRONICAS...");
  atomic_one_electron_all(storage, couplings);
  // A resumed two-electron phase checkpoints as stage 4 with its restored
  // integrals, so that the file never loses them.
  progress.two_electron_counter = two_electron_phase ? restored_two_electron_count(storage, progress) : 0;
  progress.integral_stage = two_electron_phase && progress.integral_stage >= 4 ? 4 : 3;
  checkpoint(progress);

  if (two_electron_phase) {
    announce_integral_phase(storage.case_number, console, "      INTEGRALES BIELECTRONICAS...");
    atomic_two_electron_all(storage, couplings, progress, checkpoint);
  }
  apply_angular_normalisation(storage);
  if (two_electron_phase) {
    progress.integral_stage = 4;
    checkpoint(progress);
  }
}

void atomic_single_integral(CaseStorage& storage, char letter, int i, int j, int k, int l, LineSink& console) {
  const AngularCouplingTable couplings(console);
  storage.single_integral_value = asks_two_electron_integral(letter)
                                      ? atomic_two_electron_integral(storage, couplings, i, j, k, l)
                                      : atomic_one_electron_integral(storage, couplings, i, j, letter);
}

void apply_angular_normalisation(CaseStorage& storage) {
  for (BasisFunctionRecord& function : storage.basis_functions) {
    const int l = angular_l(function.angular_code);
    const int m = std::abs(angular_m(function.angular_code));
    const double legendre = std::sqrt((2 * l + 1) * factorial_real(l - m) / (2.0 * factorial_real(l + m)));
    function.normalisation *= legendre / (m != 0 ? std::sqrt(pi) : std::sqrt(2.0 * pi));
  }
}

}  // namespace kalp
