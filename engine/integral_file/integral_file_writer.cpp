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

class IntegralFileWriter {
 public:
  IntegralFileWriter(const CaseStorage& storage, const IntegralProgress& progress, TextFileWriter& file)
      : s_(storage), progress_(progress), file_(file) {}

  void write() {
    write_status();
    write_points();
    if (is_generic_kind(s_.input.radial_kind)) write_polygon();
    heading(basis_count_heading);
    file_.write_free({s_.input.basis_count()});
    write_radial_parts();
    write_functions_and_nuclei();
    if (has_cutoff_box(s_.input.cutoff_kind)) write_cutoffs();
    for (const MatrixBlock& block : matrix_blocks()) write_matrix_block(block);
    file_.write_line(heading_line(spacer));
    heading(normalisation_heading);
    write_list([this](int i) { return exact_real(s_.integrals.normalisation_of(i)); });
    if (progress_.integral_stage == 4) write_two_electron_integrals();
  }

 private:
  void heading(std::string_view text) { file_.write_line(heading_line(text)); }

  // One free-form write of a value per function.
  template <class ValueOf>
  void write_list(ValueOf value_of) {
    values_.clear();
    for (int i = 1; i <= s_.input.basis_count(); ++i) values_.push_back(value_of(i));
    file_.write_line(free_form_line(values_));
  }

  void write_status() {
    heading(status_heading);
    const bool gaussian = s_.integrals.method == IntegralMethod::gaussian;
    std::vector<FieldValue> values{progress_.integral_stage, progress_.two_electron_counter,
                                   integral_method_code(s_.integrals.method)};
    if (gaussian) values.emplace_back(s_.integrals.gaussians_per_function);
    const bool fits = fits_field(progress_.integral_stage, 3) && fits_field(progress_.two_electron_counter, 10) &&
                      (!gaussian || fits_field(s_.integrals.gaussians_per_function, 5));
    write_fixed_or_widened(gaussian ? gaussian_status_layout : status_layout, values, fits, status_width);
  }

  void write_points() {
    if (samples_with_seed(s_.integrals.method)) {
      heading(points_and_seed_heading);
      write_fixed_or_widened(points_and_seed_layout,
                             std::vector<FieldValue>{s_.integrals.point_count, s_.input.sequence_seed},
                             fits_field(s_.integrals.point_count, 8) && fits_field(s_.input.sequence_seed, 5),
                             points_and_seed_width);
    } else if (samples_without_seed(s_.integrals.method)) {
      heading(points_heading);
      write_fixed_or_widened(points_layout, std::vector<FieldValue>{s_.integrals.point_count},
                             fits_field(s_.integrals.point_count, 8), points_width);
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
    file_.write_line(vertices_line(s_.input.polygon_count, std::int64_t{s_.input.polygon_segments} + 1));
    heading(polygon_range_heading);
    file_.write_line(length_pair_line(s_.input.polygon_start, s_.input.polygon_end));
  }

  void write_radial_parts() {
    if (is_exponential_kind(s_.input.radial_kind)) {
      heading(exponential_heading);
      values_.clear();
      for (const BasisFunctionRecord& function : s_.input.basis_functions) {
        values_.insert(values_.end(), {exact_real(function.n), exact_real(function.a), exact_real(function.b)});
      }
      file_.write_line(free_form_line(values_));
    } else if (is_generic_kind(s_.input.radial_kind)) {
      heading(expressions_heading);
      for (const BasisFunctionRecord& function : s_.input.basis_functions)
        file_.write_line(expression_line(function.expression));
    }
  }

  void write_functions_and_nuclei() {
    heading(angular_heading);
    write_list([this](int i) { return FieldValue(s_.input.function(i).angular_code); });
    heading(centres_heading);
    for (const BasisFunctionRecord& function : s_.input.basis_functions)
      file_.write_free({exact_real(function.centre[0]), exact_real(function.centre[1]), exact_real(function.centre[2])});
    heading(nuclei_heading);
    for (const NucleusRecord& nucleus : s_.input.nuclei)
      file_.write_free({exact_real(nucleus.x), exact_real(nucleus.y), exact_real(nucleus.z), exact_real(nucleus.charge)});
  }

  void write_cutoffs() {
    heading(cutoff_heading);
    for (const BasisFunctionRecord& function : s_.input.basis_functions)
      file_.write_line(length_pair_line(function.cutoff_radius, function.cutoff_width));
  }

  // Both triangles, row by row.
  void write_matrix_block(const MatrixBlock& block) {
    file_.write_line(heading_line(spacer));
    heading(block.heading);
    const PackedSymmetricMatrix& matrix = s_.integrals.*block.matrix;
    for (int i = 1; i <= s_.input.basis_count(); ++i) write_list([&](int j) { return exact_real(matrix(i, j)); });
    if (block.error_mean) write_errors(s_.integrals.*block.error_mean, s_.integrals.*block.error_max);
  }

  void write_errors(double mean, double maximum) {
    heading(mean_error_heading);
    file_.write_line(error_line(mean));
    heading(maximum_error_heading);
    file_.write_line(error_line(maximum));
  }

  void write_two_electron_integrals() {
    const PackedIndex count = progress_.two_electron_counter;
    if (count < 0 || count > s_.input.two_electron_length())
      throw std::invalid_argument("two-electron counter " + std::to_string(count) + " outside the case's list");
    file_.write_line(heading_line(spacer));
    heading(two_electron_heading);
    TwoElectronLineWriter(s_.input.basis_count())
        .write(file_,
               std::span<const double>(s_.integrals.two_electron_integrals).first(static_cast<std::size_t>(count)));
    write_errors(s_.integrals.two_electron_error_mean, s_.integrals.two_electron_error_max);
  }

  const CaseStorage& s_;
  const IntegralProgress& progress_;
  TextFileWriter& file_;
  std::vector<FieldValue> values_;
};

}  // namespace

void write_integral_file(const CaseStorage& storage, const IntegralProgress& progress,
                         platform::Durability durability) {
  require_file_name(storage);
  TextFileWriter file(storage.input.integral_file_path, TextFileWriter::Replace::atomically);
  IntegralFileWriter(storage, progress, file).write();
  file.close(durability);
}

}  // namespace kalp
