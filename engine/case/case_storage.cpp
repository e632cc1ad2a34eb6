#include "engine/case/case_storage.h"

#include <array>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/common/errors.h"
#include "engine/common/memory.h"

namespace kalp {
namespace {

std::array<PackedSymmetricMatrix*, 7> packed_matrices(CaseStorage& storage) {
  return {&storage.overlap_matrix, &storage.core_hamiltonian, &storage.kinetic_matrix, &storage.attraction_matrix,
          &storage.dipole_x_matrix, &storage.dipole_y_matrix, &storage.dipole_z_matrix};
}

std::array<SquareMatrix*, 6> square_matrices(CaseStorage& storage) {
  return {&storage.coefficients_alpha, &storage.coefficients_beta, &storage.previous_coefficients_alpha,
          &storage.previous_coefficients_beta, &storage.density_alpha, &storage.density_beta};
}

void release_case_arrays(CaseStorage& storage) {
  storage.basis_functions = {};
  storage.nuclei = {};
  storage.two_electron_integrals = {};
  for (PackedSymmetricMatrix* matrix : packed_matrices(storage)) *matrix = {};
  for (SquareMatrix* matrix : square_matrices(storage)) *matrix = {};
}

// Beyond this many functions the two-electron list's length overflows 64
// bits; no machine holds such a list anyway.
constexpr int largest_countable_basis = 92680;

// Bytes of every array of a case of n functions, in floating point: the
// count itself may exceed 64 bits.
double function_array_bytes(int n) {
  const double values = static_cast<double>(two_electron_size(n)) + 7.0 * static_cast<double>(packed_size(n)) +
                        6.0 * static_cast<double>(n) * static_cast<double>(n) + 2.0 * n;
  return values * sizeof(double) + 3.0 * n * sizeof(int) + static_cast<double>(n) * sizeof(BasisFunctionRecord);
}

}  // namespace

void allocate_case_arrays(CaseStorage& storage) {
  const int n = storage.basis_count < 0 ? 0 : storage.basis_count;
  const int nuclei = storage.nucleus_count < 0 ? 0 : storage.nucleus_count;
  const std::string functions = std::to_string(n) + " FUNCIONES DE BASE";
  const std::string nucleus_records = std::to_string(nuclei) + " NUCLEOS";
  if (n > largest_countable_basis) throw FatalStop(no_memory_message(functions));
  const double function_bytes = function_array_bytes(n);
  const double nucleus_bytes = static_cast<double>(nuclei) * sizeof(NucleusRecord);
  require_physical_memory(nucleus_bytes, nucleus_records);
  require_physical_memory(function_bytes, functions);
  require_physical_memory(function_bytes + nucleus_bytes, functions + " Y " + nucleus_records);
  storage.packed_length = packed_size(n);
  storage.two_electron_length = two_electron_size(n);
  try {
    // Release the previous case's arrays first, so that a large case after
    // another does not need both at once; then ask for the largest array
    // first, so that a case too large for the machine is refused before
    // anything else is filled.
    release_case_arrays(storage);
    storage.two_electron_integrals.assign(static_cast<std::size_t>(storage.two_electron_length), 0.0);
    storage.basis_functions.assign(static_cast<std::size_t>(n), BasisFunctionRecord{});
    for (PackedSymmetricMatrix* matrix : packed_matrices(storage)) *matrix = PackedSymmetricMatrix(n);
    for (std::vector<double>* energies : {&storage.orbital_energies_alpha, &storage.orbital_energies_beta})
      energies->assign(static_cast<std::size_t>(n), 0.0);
    for (std::vector<int>* occupations : {&storage.occupation_total, &storage.occupation_alpha, &storage.occupation_beta})
      occupations->assign(static_cast<std::size_t>(n), 0);
    for (SquareMatrix* matrix : square_matrices(storage)) *matrix = SquareMatrix(n);
  } catch (const std::bad_alloc&) {
    throw FatalStop(no_memory_message(functions));
  } catch (const std::length_error&) {
    throw FatalStop(no_memory_message(functions));
  }
}

}  // namespace kalp
