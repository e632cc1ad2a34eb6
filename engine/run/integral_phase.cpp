#include "engine/run/integral_phase.h"

#include <functional>
#include <string>

#include "engine/common/errors.h"
#include "engine/integral_file/checkpoint_writer.h"
#include "engine/integral_file/integral_file.h"
#include "engine/integrals/analytic/atomic_integrals.h"
#include "engine/integrals/gaussian/gaussian_integrals.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/one_electron_values.h"
#include "engine/integrals/numeric/sampling_integrators.h"

namespace kalp {
namespace {

// The analytic method needs one nucleus with every function exactly on it.
bool is_single_atom(const CaseInput& input) {
  if (input.nucleus_count() != 1) return false;
  const NucleusRecord& nucleus = input.nucleus(1);
  for (const BasisFunctionRecord& function : input.basis_functions)
    if (function.centre != std::array<double, 3>{nucleus.x, nucleus.y, nucleus.z}) return false;
  return true;
}

// A method without error estimates must not show those of an earlier case.
void clear_error_estimates(IntegralSet& integrals) {
  for (double* cell : {&integrals.overlap_error_mean, &integrals.overlap_error_max, &integrals.kinetic_error_mean,
                       &integrals.kinetic_error_max, &integrals.attraction_error_mean, &integrals.attraction_error_max,
                       &integrals.core_error_mean, &integrals.core_error_max, &integrals.two_electron_error_mean,
                       &integrals.two_electron_error_max, &integrals.single_integral_error})
    *cell = 0.0;
}

}  // namespace

void run_integral_phase(CaseStorage& storage, Console& console) {
  IntegralProgress progress;
  const CaseInput& input = storage.input;
  // Only a "GSS" case gives its own Gaussian count.
  const GaussianCountRule count_rule = input.integral_method == IntegralMethod::gaussian
                                           ? GaussianCountRule::as_given
                                           : GaussianCountRule::lowered_to_each_orbital;
  storage.integrals.method = input.integral_method;
  storage.integrals.gaussians_per_function = input.gaussians_per_function;
  storage.integrals.point_count = input.point_count;
  if (input.integral_method == IntegralMethod::read_back) {
    read_integral_file(storage, progress);  // also gives the method that made the file
    // The field acting on the electrons is this case's, not the writer's.
    if (progress.integral_stage >= 3) rebuild_core_hamiltonian(storage.input, storage.integrals);
  } else {
    clear_error_estimates(storage.integrals);
    if (input.integral_method == IntegralMethod::analytic && !is_single_atom(input)) {
      storage.integrals.method = IntegralMethod::gaussian;
      storage.integrals.gaussians_per_function = default_gaussian_count;
      // Every report names the method run; the console says why it is not the one asked for.
      console.out.write_line(" CASO " + std::to_string(storage.case_number) +
                             ": ANL CALCULA UN SOLO ATOMO CON SUS FUNCIONES EN EL NUCLEO; SE CALCULA CON GSS " +
                             std::to_string(default_gaussian_count));
    }
  }
  IntegralCheckpoints checkpoints(storage.input, storage.integrals, storage.case_number);
  const CheckpointWriter checkpoint = std::ref(checkpoints);
  if (storage.integrals.method == IntegralMethod::analytic)
    atomic_integrals_driver(storage.input, storage.integrals, storage.case_number, progress, checkpoint, console.out);
  else if (storage.integrals.method == IntegralMethod::gaussian)
    gaussian_integrals_driver(storage.input, storage.integrals, storage.case_number, progress, checkpoint, console.out,
                              count_rule);
  else
    numeric_integrals_driver(storage.input, storage.integrals, storage.case_number, progress, checkpoint, console.out,
                             sampling_integrators(storage.integrals.method));
  checkpoints.finish();
}

}  // namespace kalp
