/*
 * Keeps copies of the one-electron matrices and normalisation constants restored from an integral
 * file, and compares them with values recomputed from the case data, throwing on the first
 * disagreement. The constructor copies only the blocks the file's stage holds, in matrix_blocks()
 * order, so the checks pair matrices_[k] with matrix_blocks()[k] by position. Agreement is a
 * difference within restored_value_agreement times a scale: the largest magnitude in the
 * recomputed matrix, or the constant's own magnitude. Every failure goes through refuse, which
 * builds one message.
 */
#include "engine/integral_file/restored_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/common/errors.h"
#include "engine/integral_file/integral_file_format.h"
#include "engine/text/blanks.h"
#include "engine/text/file_errors.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

using integral_file::blocks_held;
using integral_file::holds_normalisation;
using integral_file::matrix_blocks;
using integral_file::MatrixBlock;

// An infinite value agrees with nothing.
bool agree(double restored, double computed, double scale) {
  // Capping the scale at the largest finite double keeps an infinite scale from making the bound
  // infinite, so an infinite or NaN difference never passes. A scale of 2.0 allows a difference up
  // to 2e-12, and a scale of 0 demands exact equality.
  return std::fabs(restored - computed) <=
         restored_value_agreement * std::min(scale, std::numeric_limits<double>::max());
}

// A block heading trimmed, with one trailing colon dropped, so it can be named inside the refusal
// sentence.
std::string matrix_name(const MatrixBlock& block) {
  std::string_view name = trimmed(block.heading);
  if (name.ends_with(':')) name.remove_suffix(1);
  return std::string(name);
}

}  // namespace

RestoredValues::RestoredValues(const CaseInput& input, const IntegralSet& restored, int case_number,
                               const IntegralProgress& progress)
    : case_number_(case_number), file_path_(input.integral_file_path) {
  // Stage 0 restored nothing, so matrices_ and constants_ stay empty and both checks then pass
  // without comparing anything.
  if (progress.integral_stage == 0) return;
  // The stage holds the first blocks_held entries of matrix_blocks(), and each is copied through
  // its member pointer.
  for (std::size_t k = 0; k < blocks_held(progress.integral_stage); ++k)
    matrices_.push_back(restored.*matrix_blocks()[k].matrix);
  if (holds_normalisation(progress.integral_stage)) constants_ = restored.normalisation;
}

void RestoredValues::require_one_electron_agreement(const IntegralSet& computed) const {
  for (std::size_t k = 0; k < matrices_.size(); ++k) {
    const MatrixBlock& block = matrix_blocks()[k];
    // Skipping with continue still advances k, so later blocks keep their alignment with
    // matrices_.
    if (block.matrix == &IntegralSet::core_hamiltonian) continue;
    const PackedSymmetricMatrix& restored = matrices_[k];
    const PackedSymmetricMatrix& matrix = computed.*block.matrix;
    double scale = 0.0;
    // One scale for the whole matrix, taken from the recomputed values.
    for (const double value : matrix.values()) scale = std::max(scale, std::fabs(value));
    // The lower triangle with its diagonal, 1-based, bounded by the recomputed matrix's dimension.
    for (int i = 1; i <= matrix.dimension(); ++i)
      for (int j = 1; j <= i; ++j)
        if (!agree(restored(i, j), matrix(i, j), scale))
          refuse("EL ELEMENTO (" + std::to_string(i) + "," + std::to_string(j) + ") DE LA " + matrix_name(block),
                 restored(i, j), matrix(i, j));
  }
}

void RestoredValues::require_normalisation_agreement(std::initializer_list<std::vector<double>> accepted) const {
  for (std::size_t i = 0; i < constants_.size(); ++i)
    if (std::none_of(accepted.begin(), accepted.end(), [&](const std::vector<double>& constants) {
          // A constant passes if any one list agrees at the same index, scaled by that list's
          // value. The message reports the first list's value.
          return agree(constants_[i], constants[i], std::fabs(constants[i]));
        }))
      refuse("LA CONSTANTE DE NORMALIZACION DE LA FUNCION " + std::to_string(i + 1), constants_[i],
             accepted.begin()->at(i));
}

// Raises case_stop for the stored case number, quoting the file path and both values.
void RestoredValues::refuse(const std::string& what, double restored, double computed) const {
  throw case_stop(case_number_, "EL FICHERO DE INTEGRALES \"" + shown_path(file_path_) +
                                    "\" NO CONCUERDA CON SUS DATOS: " + what + " ES " + free_form_real(restored) +
                                    " EN EL FICHERO Y " + free_form_real(computed) + " CALCULADO DE SUS DATOS");
}

}  // namespace kalp
