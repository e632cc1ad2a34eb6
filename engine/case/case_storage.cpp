#include "engine/case/case_storage.h"

#include <array>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/common/errors.h"
#include "engine/common/memory.h"

namespace kalp {
namespace {

std::array<PackedSymmetricMatrix*, 7> packed_matrices(IntegralSet& integrals) {
  return {&integrals.overlap_matrix,    &integrals.core_hamiltonian, &integrals.kinetic_matrix,
          &integrals.attraction_matrix, &integrals.dipole_x_matrix,  &integrals.dipole_y_matrix,
          &integrals.dipole_z_matrix};
}

std::array<SquareMatrix*, 8> square_matrices(CaseStorage& storage) {
  ScfState& scf = storage.scf;
  return {&storage.input.initial_coefficients_alpha,
          &storage.input.initial_coefficients_beta,
          &scf.coefficients_alpha,
          &scf.coefficients_beta,
          &scf.previous_coefficients_alpha,
          &scf.previous_coefficients_beta,
          &scf.density_alpha,
          &scf.density_beta};
}

std::array<std::vector<int>*, 3> occupation_lists(CaseStorage& storage) {
  return {&storage.scf.occupation_total, &storage.input.occupation_alpha, &storage.input.occupation_beta};
}

void release_case_arrays(CaseStorage& storage) {
  storage.input.basis_functions = {};
  storage.input.nuclei = {};
  storage.integrals.two_electron_integrals = {};
  storage.integrals.normalisation = {};
  for (PackedSymmetricMatrix* matrix : packed_matrices(storage.integrals)) *matrix = {};
  for (SquareMatrix* matrix : square_matrices(storage)) *matrix = {};
}

// Beyond this many functions the two-electron list's length overflows 64
// bits; no machine holds such a list anyway.
constexpr int largest_countable_basis = 92680;

// Bytes of every array of a case of n functions, in floating point: the
// count itself may exceed 64 bits.
double function_array_bytes(int n) {
  const double values = static_cast<double>(two_electron_size(n)) + 7.0 * static_cast<double>(packed_size(n)) +
                        8.0 * static_cast<double>(n) * static_cast<double>(n) + 3.0 * n;
  return values * sizeof(double) + 3.0 * n * sizeof(int) + static_cast<double>(n) * sizeof(BasisFunctionRecord);
}

}  // namespace

void allocate_case_arrays(CaseStorage& storage, int basis_count, int nucleus_count) {
  const int n = basis_count < 0 ? 0 : basis_count;
  const int nuclei = nucleus_count < 0 ? 0 : nucleus_count;
  const std::string functions = std::to_string(n) + " FUNCIONES DE BASE";
  const std::string nucleus_records = std::to_string(nuclei) + " NUCLEOS";
  if (n > largest_countable_basis) throw FatalStop(no_memory_message(functions));
  const double function_bytes = function_array_bytes(n);
  const double nucleus_bytes = static_cast<double>(nuclei) * sizeof(NucleusRecord);
  require_physical_memory(nucleus_bytes, nucleus_records);
  require_physical_memory(function_bytes, functions);
  require_physical_memory(function_bytes + nucleus_bytes, functions + " Y " + nucleus_records);
  try {
    // Release the previous case's arrays first, so that a large case after
    // another does not need both at once; then ask for the largest array
    // first, so that a case too large for the machine is refused before
    // anything else is filled.
    release_case_arrays(storage);
    storage.integrals.two_electron_integrals.assign(static_cast<std::size_t>(two_electron_size(n)), 0.0);
    storage.input.basis_functions.assign(static_cast<std::size_t>(n), BasisFunctionRecord{});
    for (PackedSymmetricMatrix* matrix : packed_matrices(storage.integrals)) *matrix = PackedSymmetricMatrix(n);
    for (std::vector<double>* values :
         {&storage.integrals.normalisation, &storage.scf.orbital_energies_alpha, &storage.scf.orbital_energies_beta})
      values->assign(static_cast<std::size_t>(n), 0.0);
    for (std::vector<int>* occupations : occupation_lists(storage)) occupations->assign(static_cast<std::size_t>(n), 0);
    for (SquareMatrix* matrix : square_matrices(storage)) *matrix = SquareMatrix(n);
  } catch (const std::bad_alloc&) {
    throw FatalStop(no_memory_message(functions));
  } catch (const std::length_error&) {
    throw FatalStop(no_memory_message(functions));
  }
}

}  // namespace kalp
