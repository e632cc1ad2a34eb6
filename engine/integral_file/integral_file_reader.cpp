// Reading the integral file back, in the order it was written. Headings are
// skipped, except where the file's shape departs from the case's: there the
// line tells which shape the file has, and a file of another case stops the
// run rather than filling the storage with misread values.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/common/errors.h"
#include "engine/integral_file/integral_file.h"
#include "engine/case/case_kinds.h"
#include "engine/integral_file/integral_file_format.h"
#include "engine/text/blanks.h"
#include "engine/text/file_errors.h"
#include "engine/text/text_file.h"
#include "engine/integral_file/two_electron_lines.h"

namespace kalp {
namespace {

using namespace integral_file;

enum class RadialShape { exponential, generic, none };

std::string shape_name(RadialShape shape) {
  switch (shape) {
    case RadialShape::exponential: return "EXPONENCIALES";
    case RadialShape::generic: return "GENERICAS";
    case RadialShape::none: break;
  }
  return "SIN PARTE RADIAL";
}

// Exponential kinds are tested first; a kind that is neither exponential nor generic has no radial
// part in the file.
RadialShape shape_of(const CaseInput& input) {
  if (is_exponential_kind(input.radial_kind)) return RadialShape::exponential;
  return is_generic_kind(input.radial_kind) ? RadialShape::generic : RadialShape::none;
}

std::string cutoff_name(bool cutoffs) { return cutoffs ? "RECORTADAS" : "SIN RECORTAR"; }

// Reads one file into the storage and progress through a single read() call; stage_ and
// status_line_ are set from the status line and used by the steps after it.
class IntegralFileReader {
 public:
  IntegralFileReader(CaseStorage& storage, IntegralProgress& progress, TextFileReader& file)
      : s_(storage), progress_(progress), file_(file) {}

  // The steps follow the writer's order: read_points needs the method from the status line, and
  // the polygon's presence is handed to read_radial_parts to be checked against the file's
  // heading.
  void read() {
    skip_lines(1);  // heading
    read_status();
    read_points();
    const bool polygon = read_polygon_if_any();
    read_basis_count();
    read_radial_parts(polygon);
    read_functions();
    read_nuclei_and_cutoffs();
    // The two-electron lines are there at stage 4, as the writer puts them.
    for (std::size_t k = 0; k < blocks_held(stage_); ++k) read_matrix_block(matrix_blocks()[k], k > 0);
    if (holds_normalisation(stage_)) {
      skip_lines(2);  // spacer and heading
      read_list([this](int i, double value) { s_.integrals.normalisation_of(i) = value; });
    }
    if (stage_ == 4) read_two_electron_integrals();
    // The stage is stored only after the whole file has been read; the counter was already set
    // while reading the status line.
    progress_.integral_stage = stage_;
  }

 private:
  [[noreturn]] void fail(std::string_view problem) const {
    // Reports the problem with the file's path and the reader's current line number, as a read
    // error rather than a case stop.
    throw read_error(file_.path(), file_.line_number(), problem);
  }

  // "<what> <in the file> EN EL FICHERO Y <in the case> EN EL CASO"
  [[noreturn]] void refuse(const std::string& what, const std::string& in_file, const std::string& in_case) const {
    // The file is well formed but of another case, so this is a CaseStop; e.g. a file of 6
    // functions for a case of 5 ends with "NUMERO DE FUNCIONES DE BASE 6 EN EL FICHERO Y 5 EN EL
    // CASO".
    throw CaseStop(" EL FICHERO DE INTEGRALES \"" + shown_path(file_.path()) + "\" NO CORRESPONDE AL CASO " +
                   std::to_string(s_.case_number) + ": " + what + " " + in_file + " EN EL FICHERO Y " + in_case +
                   " EN EL CASO");
  }

  [[noreturn]] void unexpected_line(const std::string& line, std::initializer_list<std::string_view> headings) const {
    std::string expected;
    for (const std::string_view heading : headings) {
      // Each heading is trimmed and quoted, joined by " O ": two headings give "A" O "B".
      expected += (expected.empty() ? "\"" : " O \"") + std::string(trimmed(heading)) + "\"";
    }
    fail(found_instead(expected, line));
  }

  // Each list ends its line: a value beyond its count was typed in or moved
  // there, and the values around it would be read as other elements.
  void refuse_values_left() const {
    const std::vector<std::string> left = file_.values_left_on_line();
    if (left.empty()) return;
    fail("SOBRAN VALORES EN LA LINEA (" + blank_joined(left) + ")");
  }

  std::vector<double> read_reals(std::size_t count) {
    std::vector<double> values = file_.read_reals(count);
    refuse_values_left();
    return values;
  }

  void skip_lines(int count) {
    for (int k = 0; k < count; ++k) file_.read_line();
  }

  std::int64_t integer(std::string_view text) const {
    return file_.to_integer(FreeToken{std::string(text), file_.line_number()});
  }

  double real(std::string_view text) const { return file_.to_real(FreeToken{std::string(text), file_.line_number()}); }

  int small_integer(std::int64_t value) const {
    // The 64-bit value is checked against the 32-bit range before narrowing, so an oversized
    // stage, seed or count fails instead of wrapping.
    if (value < INT32_MIN || value > INT32_MAX) fail("NUMERO ENTERO FUERA DE RANGO (" + std::to_string(value) + ")");
    return static_cast<int>(value);
  }

  FixedFields columns(const Layout& layout, std::string_view line) const {
    // A FieldError from the layout becomes a read error naming the line; fail never returns, so
    // the catch needs no return.
    try {
      return layout.read(line);
    } catch (const FieldError& error) {
      fail(error.what());
    }
  }

  // The values of a line the writer widened, or its columns.
  std::vector<std::string_view> widened_values(std::string_view line, std::size_t count) const {
    // All values are returned, extra ones included; read_status uses a fourth one when present.
    std::vector<std::string_view> values = blank_separated_values(line);
    if (values.size() < count) fail("FALTAN VALORES EN LA LINEA");
    return values;
  }

  std::pair<double, double> read_length_pair() {
    const std::string line = file_.read_line();
    // A line within the F10.5,F10.5 columns is the fixed layout; a longer one was widened by the
    // writer.
    if (line.size() <= length_pair_width) {
      const FixedFields fields = columns(length_pair_layout, line);
      return {fields.real(0), fields.real(1)};
    }
    const std::vector<std::string_view> values = widened_values(line, 2);
    return {real(values[0]), real(values[1])};
  }

  void read_status() {
    const std::string line = file_.read_line();
    // Kept for read_two_electron_integrals, which reports a bad counter against this line long
    // after it was read.
    status_line_ = file_.line_number();
    std::int64_t counter = 0;
    std::string code;
    if (line.size() <= status_width) {
      const FixedFields fields = columns(gaussian_status_layout, line);
      stage_ = small_integer(fields.integer(0));
      counter = fields.integer(1);
      code = fields.text(2);
      s_.integrals.gaussians_per_function = small_integer(fields.integer(3));
    } else {
      const std::vector<std::string_view> values = widened_values(line, 3);
      stage_ = small_integer(integer(values[0]));
      counter = integer(values[1]);
      code = std::string(values[2]);
      s_.integrals.gaussians_per_function = values.size() > 3 ? small_integer(integer(values[3])) : 0;
    }
    // Stages run from 0 to 4; the method must be one that computes integrals, so the code of a
    // method that writes no such file is refused here.
    if (stage_ < 0 || stage_ > 4) fail("CLASES DE MATRICES NO PREVISTAS (" + std::to_string(stage_) + ")");
    const std::optional<IntegralMethod> method = integral_method_named(code);
    if (!method || !computes_integrals(*method))
      fail("METODO DE INTEGRACION NO PREVISTO EN UN FICHERO DE INTEGRALES (" + code + ")");
    s_.integrals.method = *method;
    // A Gaussian method with fewer than one Gaussian per function stops the case, naming the file
    // and the status line saved above.
    if (s_.integrals.method == IntegralMethod::gaussian && s_.integrals.gaussians_per_function < 1)
      throw CaseStop(" CASO " + std::to_string(s_.case_number) + ", FICHERO \"" + shown_path(file_.path()) +
                     "\", LINEA " + std::to_string(status_line_) +
                     ": NUMERO DE GAUSSIANAS NO VALIDO PARA EL METODO GSS: " +
                     std::to_string(s_.integrals.gaussians_per_function));
    // Below stage 4 the file holds no two-electron integral, whatever its
    // counter says: the phase then starts from its first serial.
    progress_.two_electron_counter = stage_ == 4 ? counter : 0;
  }

  void read_points() {
    const bool with_seed = samples_with_seed(s_.integrals.method);
    // The method read from the status line decides whether a points line exists and whether it
    // carries a seed; other methods have neither heading nor line.
    if (!with_seed && !samples_without_seed(s_.integrals.method)) return;
    skip_lines(1);  // heading
    const std::string line = file_.read_line();
    const std::size_t width = with_seed ? points_and_seed_width : points_width;
    if (line.size() <= width) {
      const FixedFields fields = columns(with_seed ? points_and_seed_layout : points_layout, line);
      s_.integrals.point_count = fields.integer(0);
      if (with_seed) s_.input.sequence_seed = small_integer(fields.integer(1));
    } else {
      const std::vector<std::string_view> values = widened_values(line, with_seed ? 2 : 1);
      s_.integrals.point_count = integer(values[0]);
      if (with_seed) s_.input.sequence_seed = small_integer(integer(values[1]));
    }
  }

  // The polygon lines stand in files of generic functions only; whether the
  // file's kind is the case's is told by the heading after the count.
  bool read_polygon_if_any() {
    const std::string line = file_.read_line();
    // The line after the points is either the polygon heading or, in files without a polygon, the
    // basis-count heading; anything else is refused naming both.
    const bool polygon = is_heading(line, polygon_heading);
    if (!polygon && !is_heading(line, basis_count_heading))
      unexpected_line(line, {polygon_heading, basis_count_heading});
    if (!polygon) return false;
    const std::string vertices = file_.read_line();
    // The file holds the vertex count, one more than the segments: 5 vertices give 4 segments. The
    // polygon count is the last character of the A3 field.
    if (vertices.size() <= vertices_width) {
      const FixedFields fields = columns(vertices_layout, vertices);
      s_.input.polygon_count = fields.text(0).back();
      s_.input.polygon_segments = small_integer(fields.integer(1) - 1);
    } else {
      const std::vector<std::string_view> values = widened_values(vertices, 2);
      s_.input.polygon_count = values[0].back();
      s_.input.polygon_segments = small_integer(integer(values[1]) - 1);
    }
    skip_lines(1);  // heading
    std::tie(s_.input.polygon_start, s_.input.polygon_end) = read_length_pair();
    // Either way the basis-count heading has now been read, so read_basis_count starts at its
    // number.
    skip_lines(1);  // basis count heading
    return true;
  }

  void read_basis_count() {
    const std::int64_t count = file_.read_integer();
    refuse_values_left();
    // A different function count means another case, refused rather than read, since every later
    // list is sized by it.
    if (count != s_.input.basis_count())
      refuse("NUMERO DE FUNCIONES DE BASE", std::to_string(count), std::to_string(s_.input.basis_count()));
  }

  void read_radial_parts(bool polygon) {
    const std::string line = file_.read_line();
    const RadialShape file_shape = is_heading(line, exponential_heading)   ? RadialShape::exponential
                                   : is_heading(line, expressions_heading) ? RadialShape::generic
                                   : is_heading(line, angular_heading)     ? RadialShape::none
                                                                           : unknown_radial_line(line);
    // Polygon lines must stand exactly in files of generic functions; a mismatch is a malformed
    // file, while a shape other than the case's is a file of another case.
    if (polygon != (file_shape == RadialShape::generic))
      fail("LAS LINEAS DE LA POLIGONAL NO CONCUERDAN CON EL TIPO DE FUNCIONES");
    if (file_shape != shape_of(s_.input)) refuse("FUNCIONES", shape_name(file_shape), shape_name(shape_of(s_.input)));
    if (file_shape == RadialShape::exponential) {
      // All n, a, b values form one free-form list of three per function: function 2 takes values
      // 3, 4 and 5 counting from 0.
      const std::vector<double> values = read_reals(3 * static_cast<std::size_t>(s_.input.basis_count()));
      for (int i = 1; i <= s_.input.basis_count(); ++i) {
        BasisFunctionRecord& function = s_.input.function(i);
        const std::size_t first = 3 * static_cast<std::size_t>(i - 1);
        function.n = values[first];
        function.a = values[first + 1];
        function.b = values[first + 2];
      }
    } else if (file_shape == RadialShape::generic) {
      for (BasisFunctionRecord& function : s_.input.basis_functions)
        function.expression = expression_from_line(file_.read_line());
    }
    // Without a radial part the heading just read was already the angular one, so nothing more is
    // skipped.
    if (file_shape != RadialShape::none) skip_lines(1);  // angular heading
  }

  // Its RadialShape return type lets it stand in the conditional chain above; it never returns.
  [[noreturn]] RadialShape unknown_radial_line(const std::string& line) const {
    unexpected_line(line, {exponential_heading, expressions_heading, angular_heading});
  }

  void read_functions() {
    const std::vector<std::int64_t> codes = file_.read_integers(static_cast<std::size_t>(s_.input.basis_count()));
    refuse_values_left();
    for (int i = 1; i <= s_.input.basis_count(); ++i) {
      const std::int64_t code = codes[static_cast<std::size_t>(i - 1)];
      // Each angular code must lie between 0 and 15; codes of earlier functions are already stored
      // when a later one fails.
      if (code < 0 || code > 15) fail("PARTE ANGULAR NO PREVISTA (" + std::to_string(code) + ")");
      s_.input.function(i).angular_code = static_cast<int>(code);
    }
    skip_lines(1);  // heading
    for (BasisFunctionRecord& function : s_.input.basis_functions) {
      const std::vector<double> centre = read_reals(3);
      function.centre = {centre[0], centre[1], centre[2]};
    }
  }

  // The nuclei are read up to the line after them, the cut-off heading or
  // the blank line before the first matrix, so that a file of another
  // nucleus count is told apart from a malformed one.
  void read_nuclei_and_cutoffs() {
    skip_lines(1);  // heading
    std::vector<double> values;
    std::string line = file_.read_line();
    // The spacer heading trims to nothing, so any blank line ends the nuclei, as the cut-off
    // heading does.
    while (!is_heading(line, cutoff_heading) && !is_heading(line, spacer)) {
      for (const std::string_view value : blank_separated_values(line))
        values.push_back(file_.to_real(FreeToken{std::string(value), file_.line_number()}));
      line = file_.read_line();
    }
    // Values are counted before they are matched to nuclei: 12 values are 3 nuclei, and 13 are
    // malformed rather than another case.
    if (values.size() % 4 != 0) fail("SE ESPERABAN 4 VALORES POR NUCLEO");
    if (values.size() / 4 != static_cast<std::size_t>(s_.input.nucleus_count()))
      refuse("NUMERO DE NUCLEOS", std::to_string(values.size() / 4), std::to_string(s_.input.nucleus_count()));
    for (int k = 1; k <= s_.input.nucleus_count(); ++k) {
      const std::size_t first = 4 * static_cast<std::size_t>(k - 1);
      s_.input.nucleus(k) = NucleusRecord{k, values[first], values[first + 1], values[first + 2], values[first + 3]};
    }
    // The line that ended the loop tells whether the file has cut-offs, to be compared with the
    // case's cut-off kind.
    const bool cutoff_file = is_heading(line, cutoff_heading);
    if (cutoff_file != has_cutoff_box(s_.input.cutoff_kind))
      refuse("FUNCIONES", cutoff_name(cutoff_file), cutoff_name(has_cutoff_box(s_.input.cutoff_kind)));
    if (!cutoff_file) return;
    for (BasisFunctionRecord& function : s_.input.basis_functions) {
      std::tie(function.cutoff_radius, function.cutoff_width) = read_length_pair();
    }
    // Without cut-offs the blank line that ended the loop was itself the first matrix's spacer,
    // which is why only later blocks skip one.
    skip_lines(1);  // spacer
  }

  // One free-form read of a value per function.
  template <class Store>
  void read_list(Store store) {
    const std::vector<double> values = read_reals(static_cast<std::size_t>(s_.input.basis_count()));
    for (int j = 1; j <= s_.input.basis_count(); ++j) store(j, values[static_cast<std::size_t>(j - 1)]);
  }

  // The spacer before the first block went with the lines before it. Each
  // element stands in both triangles, written alike: two readings that
  // differ are rows moved or a value typed over.
  void read_matrix_block(const MatrixBlock& block, bool spacer_first) {
    skip_lines(spacer_first ? 2 : 1);
    PackedSymmetricMatrix& matrix = s_.integrals.*block.matrix;
    std::vector<std::int64_t> row_lines;
    for (int i = 1; i <= s_.input.basis_count(); ++i) {
      read_list([&](int j, double value) {
        // Row i's elements left of the diagonal were stored while reading row j: reading row 3,
        // element (3,1) must equal what row 1 gave for (1,3), and the message names row 1's line
        // from row_lines[0].
        if (j < i && value != matrix(i, j))
          fail("EL ELEMENTO (" + std::to_string(i) + "," + std::to_string(j) + "), " + free_form_real(value) +
               ", NO COINCIDE CON EL (" + std::to_string(j) + "," + std::to_string(i) + "), " +
               free_form_real(matrix(i, j)) + ", DE LA LINEA " +
               std::to_string(row_lines[static_cast<std::size_t>(j - 1)]));
        matrix(i, j) = value;
      });
      // Recorded after the row is read, so entry i-1 is the line where row i ended.
      row_lines.push_back(file_.line_number());
    }
    if (block.error_mean) read_errors(s_.integrals.*block.error_mean, s_.integrals.*block.error_max);
  }

  void read_errors(double& mean, double& maximum) {
    // Each estimate follows its heading and is read free form, so both the F10.6 field and a
    // widened free-form value are accepted.
    skip_lines(1);
    mean = read_reals(1).front();
    skip_lines(1);
    maximum = read_reals(1).front();
  }

  void read_two_electron_integrals() {
    const PackedIndex count = progress_.two_electron_counter;
    // The counter came from the status line, so its range error names that line; it must lie
    // within the case's two-electron list.
    if (count < 0 || count > s_.input.two_electron_length())
      throw read_error(file_.path(), status_line_,
                       "NUMERO DE INTEGRALES BIELECTRONICAS FUERA DE LA LISTA DEL CASO (" + std::to_string(count) +
                           ")");
    skip_lines(2);  // spacer and heading
    TwoElectronLineReader lines(s_.input.basis_count());
    for (PackedIndex p = 1; p <= count; ++p) {
      const std::string line = file_.read_line();
      try {
        // Lines go to the line reader in serial order, one per integral; its field errors become
        // read errors at this line.
        s_.integrals.two_electron(p) = lines.read_next(line);
      } catch (const FieldError& error) {
        fail(error.what());
      }
    }
    read_errors(s_.integrals.two_electron_error_mean, s_.integrals.two_electron_error_max);
  }

  CaseStorage& s_;  // the file restores parts of the input as well as the integrals
  IntegralProgress& progress_;
  TextFileReader& file_;
  int stage_ = 0;
  std::int64_t status_line_ = 0;
};

}  // namespace

void read_integral_file(CaseStorage& storage, IntegralProgress& progress) {
  require_file_name(storage.input, storage.case_number);
  TextFileReader file(storage.input.integral_file_path);
  IntegralFileReader(storage, progress, file).read();
}

}  // namespace kalp
