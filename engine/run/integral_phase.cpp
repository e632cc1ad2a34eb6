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
bool is_single_atom(const CaseStorage& storage) {
  if (storage.nucleus_count != 1) return false;
  const NucleusRecord& nucleus = storage.nucleus(1);
  for (const BasisFunctionRecord& function : storage.basis_functions)
    if (function.centre != std::array<double, 3>{nucleus.x, nucleus.y, nucleus.z}) return false;
  return true;
}

// A method without error estimates must not show those of an earlier case.
void clear_error_estimates(CaseStorage& storage) {
  for (double* cell : {&storage.overlap_error_mean, &storage.overlap_error_max, &storage.kinetic_error_mean,
                       &storage.kinetic_error_max, &storage.attraction_error_mean, &storage.attraction_error_max,
                       &storage.core_error_mean, &storage.core_error_max, &storage.two_electron_error_mean,
                       &storage.two_electron_error_max, &storage.single_integral_error})
    *cell = 0.0;
}

}  // namespace

void run_integral_phase(CaseStorage& storage, Console& console) {
  IntegralProgress progress;
  // Only a "GSS" case gives its own Gaussian count.
  const GaussianCountRule count_rule = storage.integral_method == IntegralMethod::gaussian
                                           ? GaussianCountRule::as_given
                                           : GaussianCountRule::lowered_to_each_orbital;
  if (storage.integral_method == IntegralMethod::read_back) {
    read_integral_file(storage, progress);  // also gives the method that made the file
    // The field acting on the electrons is this case's, not the writer's.
    if (progress.integral_stage >= 3) rebuild_core_hamiltonian(storage);
  } else {
    clear_error_estimates(storage);
    if (storage.integral_method == IntegralMethod::analytic && !is_single_atom(storage)) {
      storage.integral_method = IntegralMethod::gaussian;
      storage.gaussians_per_function = default_gaussian_count;
      // Every report names the method run; the console says why it is not the one asked for.
      console.out.write_line(" CASO " + std::to_string(storage.case_number) +
                             ": ANL CALCULA UN SOLO ATOMO CON SUS FUNCIONES EN EL NUCLEO; SE CALCULA CON GSS " +
                             std::to_string(default_gaussian_count));
    }
  }
  IntegralCheckpoints checkpoints(storage);
  const CheckpointWriter checkpoint = std::ref(checkpoints);
  if (storage.integral_method == IntegralMethod::analytic)
    atomic_integrals_driver(storage, progress, checkpoint, console.out);
  else if (storage.integral_method == IntegralMethod::gaussian)
    gaussian_integrals_driver(storage, progress, checkpoint, console.out, count_rule);
  else
    numeric_integrals_driver(storage, progress, checkpoint, console.out, sampling_integrators(storage.integral_method));
  checkpoints.finish();
}

}  // namespace kalp
