// Writing the integral file, line kind by line kind in the file's order.
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/integral_file/integral_file.h"
#include "engine/case/case_kinds.h"
#include "engine/integral_file/integral_file_format.h"
#include "engine/text/text_file.h"
#include "engine/integral_file/two_electron_lines.h"

namespace kalp {
namespace {

using namespace integral_file;

// Writes one file in a single write() call from const references to the case, integrals and
// progress; values_ is a buffer reused by every free-form list.
class IntegralFileWriter {
 public:
  IntegralFileWriter(const CaseInput& input, const IntegralSet& integrals, const IntegralProgress& progress,
                     TextFileWriter& file)
      : input_(input), integrals_(integrals), progress_(progress), file_(file) {}

  // The order is the reader's: the polygon is written only for generic kinds, since the reader
  // takes its presence as part of the file's shape. Every matrix block and the normalisation
  // constants are written at every stage; only the two-electron lines depend on the stage.
  void write() {
    write_status();
    write_points();
    if (is_generic_kind(input_.radial_kind)) write_polygon();
    heading(basis_count_heading);
    file_.write_free({input_.basis_count()});
    write_radial_parts();
    write_functions_and_nuclei();
    if (has_cutoff_box(input_.cutoff_kind)) write_cutoffs();
    for (const MatrixBlock& block : matrix_blocks()) write_matrix_block(block);
    // This spacer and the heading after it are the two lines the reader skips before the
    // normalisation list.
    file_.write_line(heading_line(spacer));
    heading(normalisation_heading);
    write_list([this](int i) { return exact_real(integrals_.normalisation_of(i)); });
    if (progress_.integral_stage == 4) write_two_electron_integrals();
  }

 private:
  void heading(std::string_view text) { file_.write_line(heading_line(text)); }

  // One free-form write of a value per function.
  template <class ValueOf>
  void write_list(ValueOf value_of) {
    // Cleared each time, since the same buffer serves every list.
    values_.clear();
    for (int i = 1; i <= input_.basis_count(); ++i) values_.push_back(value_of(i));
    file_.write_line(free_form_line(values_));
  }

  void write_status() {
    heading(status_heading);
    const bool gaussian = integrals_.method == IntegralMethod::gaussian;
    std::vector<FieldValue> values{progress_.integral_stage, progress_.two_electron_counter,
                                   integral_method_code(integrals_.method)};
    if (gaussian) values.emplace_back(integrals_.gaussians_per_function);
    // Each field is checked against its width, I3, I10 and I5: a counter of 11 digits does not fit
    // I10, and the whole line is then written free form.
    const bool fits = fits_field(progress_.integral_stage, 3) && fits_field(progress_.two_electron_counter, 10) &&
                      (!gaussian || fits_field(integrals_.gaussians_per_function, 5));
    // A non-Gaussian status has three values and the shorter layout; reader_width is the Gaussian
    // layout's 27 columns either way.
    write_fixed_or_widened(gaussian ? gaussian_status_layout : status_layout, values, fits, status_width);
  }

  void write_points() {
    // Mirrors read_points: the method alone decides the heading and whether a seed follows the
    // point count.
    if (samples_with_seed(integrals_.method)) {
      heading(points_and_seed_heading);
      write_fixed_or_widened(points_and_seed_layout,
                             std::vector<FieldValue>{integrals_.point_count, input_.sequence_seed},
                             fits_field(integrals_.point_count, 8) && fits_field(input_.sequence_seed, 5),
                             points_and_seed_width);
    } else if (samples_without_seed(integrals_.method)) {
      heading(points_heading);
      write_fixed_or_widened(points_layout, std::vector<FieldValue>{integrals_.point_count},
                             fits_field(integrals_.point_count, 8), points_width);
    }
  }

  void write_fixed_or_widened(const Layout& layout, std::span<const FieldValue> values, bool fits,
                              std::size_t reader_width) {
    if (fits)
      file_.write(layout, values);
    else
      file_.write_line(widened_line(values, reader_width));
  }

  void write_polygon() {
    heading(polygon_heading);
    // The vertex count is segments plus one, computed in 64 bits so the largest int segment count
    // cannot overflow.
    file_.write_line(vertices_line(input_.polygon_count, std::int64_t{input_.polygon_segments} + 1));
    heading(polygon_range_heading);
    file_.write_line(length_pair_line(input_.polygon_start, input_.polygon_end));
  }

  void write_radial_parts() {
    if (is_exponential_kind(input_.radial_kind)) {
      heading(exponential_heading);
      values_.clear();
      // All functions' n, a and b go on one line, three per function.
      for (const BasisFunctionRecord& function : input_.basis_functions) {
        values_.insert(values_.end(), {exact_real(function.n), exact_real(function.a), exact_real(function.b)});
      }
      file_.write_line(free_form_line(values_));
    } else if (is_generic_kind(input_.radial_kind)) {
      heading(expressions_heading);
      for (const BasisFunctionRecord& function : input_.basis_functions)
        file_.write_line(expression_line(function.expression));
    }
  }

  void write_functions_and_nuclei() {
    heading(angular_heading);
    write_list([this](int i) { return FieldValue(input_.function(i).angular_code); });
    heading(centres_heading);
    for (const BasisFunctionRecord& function : input_.basis_functions)
      file_.write_free(
          {exact_real(function.centre[0]), exact_real(function.centre[1]), exact_real(function.centre[2])});
    heading(nuclei_heading);
    // One line of position and charge per nucleus; the reader counts nuclei by collecting these
    // lines up to the next heading or blank line.
    for (const NucleusRecord& nucleus : input_.nuclei)
      file_.write_free(
          {exact_real(nucleus.x), exact_real(nucleus.y), exact_real(nucleus.z), exact_real(nucleus.charge)});
  }

  void write_cutoffs() {
    heading(cutoff_heading);
    // No spacer follows the cut-offs; each matrix block writes its own.
    for (const BasisFunctionRecord& function : input_.basis_functions)
      file_.write_line(length_pair_line(function.cutoff_radius, function.cutoff_width));
  }

  // Both triangles, row by row.
  void write_matrix_block(const MatrixBlock& block) {
    file_.write_line(heading_line(spacer));
    heading(block.heading);
    const PackedSymmetricMatrix& matrix = integrals_.*block.matrix;
    // Every row is written in full, so each off-diagonal element appears twice and the reader can
    // check one copy against the other.
    for (int i = 1; i <= input_.basis_count(); ++i) write_list([&](int j) { return exact_real(matrix(i, j)); });
    if (block.error_mean) write_errors(integrals_.*block.error_mean, integrals_.*block.error_max);
  }

  void write_errors(double mean, double maximum) {
    heading(mean_error_heading);
    file_.write_line(error_line(mean));
    heading(maximum_error_heading);
    file_.write_line(error_line(maximum));
  }

  void write_two_electron_integrals() {
    const PackedIndex count = progress_.two_electron_counter;
    // The counter must lie within the case's two-electron list before its first count values are
    // taken from the integrals.
    if (count < 0 || count > input_.two_electron_length())
      throw std::invalid_argument("two-electron counter " + std::to_string(count) + " outside the case's list");
    file_.write_line(heading_line(spacer));
    heading(two_electron_heading);
    TwoElectronLineWriter(input_.basis_count())
        .write(file_,
               std::span<const double>(integrals_.two_electron_integrals).first(static_cast<std::size_t>(count)));
    write_errors(integrals_.two_electron_error_mean, integrals_.two_electron_error_max);
  }

  const CaseInput& input_;
  const IntegralSet& integrals_;
  const IntegralProgress& progress_;
  TextFileWriter& file_;
  std::vector<FieldValue> values_;
};

}  // namespace

void write_integral_file(const CaseInput& input, const IntegralSet& integrals, int case_number,
                         const IntegralProgress& progress, platform::Durability durability) {
  require_file_name(input, case_number);
  // The file is created only after the name check, as a replacement of the whole file.
  TextFileWriter file(input.integral_file_path, TextFileWriter::Replace::atomically);
  IntegralFileWriter(input, integrals, progress, file).write();
  // Closing with the chosen durability finishes the replacement; an exception from write() skips
  // this call.
  file.close(durability);
}

}  // namespace kalp
