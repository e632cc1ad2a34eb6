/*
 * Checks RestoredValues, which compares values restored from an integral file with the same values
 * computed again. It stops with a FatalStop naming the first element that differs. It is built
 * from the restored input, integrals, case number and a progress whose stage decides which blocks
 * are compared: stage 1 the overlap only, stage 2 no normalisation constants, stage 0 nothing. The
 * rows also show that the core Hamiltonian is not compared, and that agreement is judged within
 * about 12 digits of a matrix's largest element.
 */
#include "engine/integral_file/restored_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "tests/engine/integral_file/integral_file_cases.h"

namespace kalp {
namespace {

using test_support::case_before_reading;

// Three functions whose matrices hold values of order 1, each its own.
CaseStorage three_function_case() {
  // Three functions give six packed elements per matrix.
  CaseStorage storage = case_before_reading({"ANL", 'E', 0, 3, 1});
  // Each element takes the next step of 0.0625, so the 42 matrix elements run from 0.1875 to 2.75.
  // The constants then go on in steps of 0.25 from 3.0, and no two values are equal.
  double value = 0.125;
  for (PackedSymmetricMatrix* matrix :
       {&storage.integrals.overlap_matrix, &storage.integrals.kinetic_matrix, &storage.integrals.attraction_matrix,
        &storage.integrals.core_hamiltonian, &storage.integrals.dipole_x_matrix, &storage.integrals.dipole_y_matrix,
        &storage.integrals.dipole_z_matrix})
    for (double& element : matrix->values()) element = value += 0.0625;
  for (double& constant : storage.integrals.normalisation) constant = value += 0.25;
  return storage;
}

std::vector<double> constants_of(const CaseStorage& storage) { return storage.integrals.normalisation; }

// The message of the stop the computed values give against the restored
// ones, "" when they agree.
std::string refusal(const CaseStorage& restored, int stage, const CaseStorage& computed) {
  // The counter is 0; only the stage matters for which blocks are compared.
  const RestoredValues values(restored.input, restored.integrals, restored.case_number, {stage, 0});
  try {
    // The one-electron matrices are checked before the constants, so a message names a matrix
    // element first when both differ.
    values.require_one_electron_agreement(computed.integrals);
    values.require_normalisation_agreement({constants_of(computed)});
  } catch (const FatalStop& stop) {
    return stop.what();
  }
  // Both checks passed, so the values agree.
  return "";
}

TEST(RestoredValues, NameTheFirstValueComputedOtherwise) {
  const CaseStorage restored = three_function_case();
  const std::string file = " CASO 2: EL FICHERO DE INTEGRALES \"RESULT/caso.int\" NO CONCUERDA CON SUS DATOS: ";
  const struct {
    const char* label;
    int stage;
    std::function<void(CaseStorage&)> change;
    // Only the start of each message is given, since the rest carries the values compared.
    std::string message;  // its start; "" when the values agree
  } rows[] = {
      {"the same values", 4, [](CaseStorage&) {}, ""},
      {"an overlap element", 4, [](CaseStorage& s) { s.integrals.overlap_matrix(3, 2) = 0.5; },
       file + "EL ELEMENTO (3,2) DE LA MATRIZ DE SOLAPAMIENTO ES "},
      {"a kinetic element", 3, [](CaseStorage& s) { s.integrals.kinetic_matrix(1, 1) += 1.0; },
       file + "EL ELEMENTO (1,1) DE LA MATRIZ DE INTEGRALES DE ENERGIA CINETICA ES "},
      {"an attraction element", 4, [](CaseStorage& s) { s.integrals.attraction_matrix(2, 1) *= 1.0 + 1e-9; },
       file + "EL ELEMENTO (2,1) DE LA MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL ES "},
      {"a dipole element", 4,
       [](CaseStorage& s) { s.integrals.dipole_y_matrix(3, 3) = -s.integrals.dipole_y_matrix(3, 3); },
       file + "EL ELEMENTO (3,3) DE LA MATRIZ DE INTEGRALES DE MOMENTO Y ES "},
      {"an infinite value", 4, [](CaseStorage& s) { s.integrals.dipole_z_matrix(2, 1) = HUGE_VAL; },
       file + "EL ELEMENTO (2,1) DE LA MATRIZ DE INTEGRALES DE MOMENTO Z ES "},
      {"a constant", 4, [](CaseStorage& s) { s.integrals.normalisation_of(2) *= 2.0; },
       file + "LA CONSTANTE DE NORMALIZACION DE LA FUNCION 2 ES "},
      // The core Hamiltonian holds the data file's field, which may differ.
      {"the core Hamiltonian", 4, [](CaseStorage& s) { s.integrals.core_hamiltonian(2, 2) += 0.05; }, ""},
      // Within 12 digits of the matrix's largest element: sums in another order.
      {"a last digit", 4,
       [](CaseStorage& s) {
         // A relative change of 1e-13 lies within the 12-digit tolerance, while the attraction
         // row's 1e-9 lies outside it.
         for (double& value : s.integrals.kinetic_matrix.values()) value *= 1.0 + 1e-13;
       },
       ""},
      // A stage 1 file holds the overlap only, a stage 2 file no constants.
      {"stage 1: the kinetic matrix", 1, [](CaseStorage& s) { s.integrals.kinetic_matrix(1, 1) += 1.0; }, ""},
      {"stage 1: the overlap", 1, [](CaseStorage& s) { s.integrals.overlap_matrix(2, 1) += 1.0; },
       file + "EL ELEMENTO (2,1) DE LA MATRIZ DE SOLAPAMIENTO ES "},
      {"stage 2: a constant", 2, [](CaseStorage& s) { s.integrals.normalisation_of(1) = 3.0; }, ""},
      // Nothing is restored at stage 0, a fresh case.
      {"stage 0", 0, [](CaseStorage& s) { s.integrals.overlap_matrix(2, 1) += 1.0; }, ""},
  };
  for (const auto& row : rows) {
    // Each row changes a copy of the restored values, so the restored side is the same for every
    // row.
    CaseStorage computed = restored;
    row.change(computed);
    const std::string message = refusal(restored, row.stage, computed);
    // Comparing the prefix also passes any message when the expected start is empty, hence the
    // separate check below.
    EXPECT_EQ(message.substr(0, row.message.size()), row.message) << row.label << ": " << message;
    if (row.message.empty()) {
      EXPECT_EQ(message, "") << row.label;
    }
  }
}

}  // namespace
}  // namespace kalp
