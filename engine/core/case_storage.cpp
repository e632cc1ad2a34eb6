/*
 * Sizes every per-case array of CaseStorage from the basis and nucleus counts. Each matrix and
 * vector is replaced at that size, and an allocation failure becomes a fatal stop with the
 * engine's memory message.
 */
#include "engine/core/case_storage.h"

#include <new>
#include <stdexcept>

#include "engine/core/errors.h"

namespace kalp {

void allocate_case_arrays(CaseStorage& storage) {
  // Negative counts are taken as zero, so a bad count yields empty arrays instead of a huge
  // unsigned size.
  const int n = storage.basis_count < 0 ? 0 : storage.basis_count;
  const int nuclei = storage.nucleus_count < 0 ? 0 : storage.nucleus_count;
  storage.packed_length = packed_size(n);
  storage.two_electron_length = two_electron_size(n);
  try {
    // Release the largest arrays before creating the new ones, so that a
    // large case after another does not need both at once.
    storage.basis_functions = {};
    storage.nuclei = {};
    storage.two_electron_integrals = {};
    storage.basis_functions.assign(static_cast<std::size_t>(n), BasisFunctionRecord{});
    storage.nuclei.assign(static_cast<std::size_t>(nuclei), NucleusRecord{});
    // Each matrix is rebuilt at size n, so nothing from a previous case survives.
    for (PackedSymmetricMatrix* matrix :
         {&storage.overlap_matrix, &storage.core_hamiltonian, &storage.kinetic_matrix, &storage.attraction_matrix,
          &storage.dipole_x_matrix, &storage.dipole_y_matrix, &storage.dipole_z_matrix})
      *matrix = PackedSymmetricMatrix(n);
    storage.two_electron_integrals.assign(static_cast<std::size_t>(storage.two_electron_length), 0.0);
    for (std::vector<double>* energies : {&storage.orbital_energies_alpha, &storage.orbital_energies_beta})
      energies->assign(static_cast<std::size_t>(n), 0.0);
    for (std::vector<int>* occupations : {&storage.occupation_total, &storage.occupation_alpha, &storage.occupation_beta})
      occupations->assign(static_cast<std::size_t>(n), 0);
    for (SquareMatrix* matrix :
         {&storage.coefficients_alpha, &storage.coefficients_beta, &storage.previous_coefficients_alpha,
          &storage.previous_coefficients_beta, &storage.density_alpha, &storage.density_beta})
      *matrix = SquareMatrix(n);
  } catch (const std::bad_alloc&) {
    throw FatalStop("NO HAY MEMORIA SUFICIENTE");
  } catch (const std::length_error&) {
    // length_error comes from a size beyond the vector's max_size and is reported the same way as
    // an exhausted heap.
    throw FatalStop("NO HAY MEMORIA SUFICIENTE");
  }
}

}  // namespace kalp
