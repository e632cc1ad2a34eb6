/*
 * Checks the integral file's exact bytes and its round trip through read_integral_file. The file
 * is CRLF-terminated lines with fixed Fortran-style fields, and a value that does not fit its
 * field switches only its own line to free form. small_generic_case supplies a hand-filled case
 * for the byte-exact test. expect_restored states what a restore must give back: free-form values
 * bit for bit, fixed fields only to the digits their Layout keeps, checked through through_layout.
 * Other tests cover the lines that depend on the method, earlier stages holding fewer blocks, and
 * a counter that means nothing below stage 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/integral_file/integral_file.h"
#include "engine/text/layout.h"
#include "tests/engine/integral_file/integral_file_cases.h"
#include "tests/support/in_temporary_folder.h"

namespace kalp {
namespace {

using test_support::bits;
using test_support::case_before_reading;
using test_support::computed_case;
using test_support::IntegralCaseShape;
using test_support::padded_expression;
using test_support::read_bytes;
using test_support::write_case_integral_file;

// Each test works in a temporary folder, so RESULT/caso.int is always the file just written.
class IntegralFile : public test_support::InTemporaryFolder {};

// Joins lines with CRLF after each one, the line ending the writer uses, so expected text compares
// byte for byte.
std::string lines(const std::vector<std::string>& text) {
  std::string bytes;
  for (const std::string& line : text) bytes += line + "\r\n";
  return bytes;
}

// Two generic functions on one nucleus, sampled by "HAS", with cut-offs,
// two of the six two-electron integrals stored.
CaseStorage small_generic_case() {
  // The shape builds the storage; the fields below overwrite what it would compute with values
  // easy to spot in the output.
  CaseStorage s = case_before_reading({"HAS", 'G', 1, 2, 1});
  s.integrals.method = kalp::IntegralMethod::haselgrove;
  s.integrals.point_count = 5000;
  s.input.sequence_seed = 3;
  // The polygon count is a character, written as is in the vertex line "            2  100".
  s.input.polygon_count = '2';
  // The file records vertices, one more than the segments: 99 segments appear as 100.
  s.input.polygon_segments = 99;
  s.input.polygon_start = 0.0;
  s.input.polygon_end = 12.5;
  s.input.function(1).expression = padded_expression("R*EXP(-1.5*R)");
  // Leading blanks and commas inside the expression are kept; the file holds the padded text after
  // one blank.
  s.input.function(2).expression = padded_expression("  MAX(R, 2) , EXP(-R)");
  s.input.function(1).angular_code = 0;
  s.input.function(2).angular_code = 3;
  // Only function 2 is moved off the origin; function 1 keeps its zero centre and prints " 0.0 0.0
  // 0.0".
  s.input.function(2).centre = {0.0, 0.0, 1.4};
  s.input.function(1).cutoff_radius = 8.0;
  s.input.function(1).cutoff_width = 0.5;
  s.input.function(2).cutoff_radius = 10.25;
  s.input.function(2).cutoff_width = 0.125;
  // Nucleus record: number, x, y, z and charge, printed as " 0.0 0.0 0.7 1.0" without the number.
  s.input.nucleus(1) = {1, 0.0, 0.0, 0.7, 1.0};
  // A 2x2 packed symmetric matrix holds three values, (1,1), (2,1) and (2,2); the writer prints it
  // as full rows, so b appears twice.
  const auto fill = [](PackedSymmetricMatrix& m, double a, double b, double c) { m.values() = {a, b, c}; };
  fill(s.integrals.overlap_matrix, 1.0, 0.25, 1.0);
  fill(s.integrals.kinetic_matrix, 0.5, -0.125, 2.0);
  fill(s.integrals.attraction_matrix, -1.0, 0.1, -3.5);
  fill(s.integrals.core_hamiltonian, -0.5, -0.025, -1.5);
  // The y dipole matrix is left untouched, and its block comes out as zeros.
  fill(s.integrals.dipole_x_matrix, 0.0, 0.3, 0.0);
  fill(s.integrals.dipole_z_matrix, 0.7, 0.2, 2.1);
  s.integrals.overlap_error_mean = 0.001;
  s.integrals.overlap_error_max = 0.002;
  s.integrals.kinetic_error_mean = 0.003;
  s.integrals.kinetic_error_max = 0.004;
  s.integrals.attraction_error_mean = 0.005;
  s.integrals.attraction_error_max = 0.006;
  s.integrals.core_error_mean = 0.0075;
  s.integrals.core_error_max = 0.0125;
  s.integrals.normalisation_of(1) = 0.5641895835477563;
  s.integrals.normalisation_of(2) = 1.0;
  // Two of the six two-electron serials are filled, matching the counter 2 the test writes with.
  s.integrals.two_electron(1) = 0.7746;
  s.integrals.two_electron(2) = -1.5e-7;
  s.integrals.two_electron_error_mean = 1e-5;
  s.integrals.two_electron_error_max = 2e-5;
  return s;
}

// Stage 4 with counter 2 writes every block. Free-form numbers use their shortest text, polygon
// and cut-off lines use F10.5, errors use F10.6, and two-electron lines give four indices and a
// G18.12 value, so -1.5e-7 becomes "-.150000000000E-06".
TEST_F(IntegralFile, HoldsTheLinesOfTheCaseInOrder) {
  const CaseStorage written = small_generic_case();
  write_case_integral_file(written, {4, 2});
  // Only the first two serials, (1,1,1,1) and (1,1,1,2), are listed, because the counter stops the
  // two-electron block there.
  EXPECT_EQ(read_bytes("RESULT/caso.int"), lines({
                                               "  CLASES DE MATRICES INCLUIDAS,NUMINT Y CLASMON:",
                                               "  4           2  HAS",
                                               "  INTEGRALES POR MONTECARLO. NRO DE PUNTOS Y SEMILLA:",
                                               "    5000    3",
                                               "  NUMERO DE POLIGONALES Y N\xBA DE VERTICES:",
                                               "            2  100",
                                               "  INICIO Y FIN DE LA POLIGONAL:",
                                               "   0.00000  12.50000",
                                               "  NRO DE FUNCIONES DE BASE: ",
                                               " 2",
                                               "  FUNCIONES DE BASE:",
                                               " " + padded_expression("R*EXP(-1.5*R)"),
                                               " " + padded_expression("  MAX(R, 2) , EXP(-R)"),
                                               "  FACTORES DE  TETA  EN LAS F. DE BASE:",
                                               " 0 3",
                                               "  CENTROS DE LAS FUNCIONES DE BASE ",
                                               " 0.0 0.0 0.0",
                                               " 0.0 0.0 1.4",
                                               "  POSICIONES Y CARGAS NUCLEARES  ",
                                               " 0.0 0.0 0.7 1.0",
                                               "  RADIO DE CORTE R0 Y ANCHURA DEL CORTE:",
                                               "   8.00000   0.50000",
                                               "  10.25000   0.12500",
                                               "   ",
                                               "   MATRIZ DE SOLAPAMIENTO ",
                                               " 1.0 0.25",
                                               " 0.25 1.0",
                                               "  ERROR MEDIO:",
                                               "  0.001000",
                                               "  ERROR MAXIMO:",
                                               "  0.002000",
                                               "   ",
                                               "   MATRIZ DE INTEGRALES DE ENERGIA CINETICA:",
                                               " 0.5 -0.125",
                                               " -0.125 2.0",
                                               "  ERROR MEDIO:",
                                               "  0.003000",
                                               "  ERROR MAXIMO:",
                                               "  0.004000",
                                               "   ",
                                               "   MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL:",
                                               " -1.0 0.1",
                                               " 0.1 -3.5",
                                               "  ERROR MEDIO:",
                                               "  0.005000",
                                               "  ERROR MAXIMO:",
                                               "  0.006000",
                                               "   ",
                                               "   MATRIZ DE INTEGRALES MONOELECTRONICAS:",
                                               " -0.5 -0.025",
                                               " -0.025 -1.5",
                                               "  ERROR MEDIO:",
                                               "  0.007500",
                                               "  ERROR MAXIMO:",
                                               "  0.012500",
                                               "   ",
                                               "   MATRIZ DE INTEGRALES DE MOMENTO X:",
                                               " 0.0 0.3",
                                               " 0.3 0.0",
                                               "   ",
                                               "   MATRIZ DE INTEGRALES DE MOMENTO Y:",
                                               " 0.0 0.0",
                                               " 0.0 0.0",
                                               "   ",
                                               "   MATRIZ DE INTEGRALES DE MOMENTO Z:",
                                               " 0.7 0.2",
                                               " 0.2 2.1",
                                               "   ",
                                               "  CTES DE NORMALIZACION ESTIMADAS (TOTALES)",
                                               " 0.5641895835477563 1.0",
                                               "   ",
                                               "  INTEGRALES BIELECTRONICAS",
                                               " 1 1 1 1  0.774600000000    ",
                                               " 1 1 1 2  -.150000000000E-06",
                                               "  ERROR MEDIO:",
                                               "  0.000010",
                                               "  ERROR MAXIMO:",
                                               "  0.000020",
                                           }));
}

// The lines that depend on the method, up to the function count of an
// exponential case without polygon lines.
TEST_F(IntegralFile, StatusAndSamplingLinesFollowTheMethod) {
  // Each row gives the status line and the sampling lines one method writes. GSS adds a count
  // after its code. ANL has no sampling lines. HAL and HAM write the point count. RND and HAS also
  // write the seed; 20000 points and seed 7 come from computed_case.
  const struct {
    const char* method;
    IntegralProgress progress;
    std::vector<std::string> lines;
  } cases[] = {
      {"GSS", {3, 0}, {"  3           0  GSS      3"}},
      {"ANL", {4, 21}, {"  4          21  ANL"}},
      {"HAL", {3, 0}, {"  3           0  HAL", "  INTEGRALES POR MONTECARLO. NRO DE PUNTOS:", "   20000"}},
      {"HAM", {3, 0}, {"  3           0  HAM", "  INTEGRALES POR MONTECARLO. NRO DE PUNTOS:", "   20000"}},
      {"RND",
       {4, 5},
       {"  4           5  RND", "  INTEGRALES POR MONTECARLO. NRO DE PUNTOS Y SEMILLA:", "   20000    7"}},
  };
  for (const auto& c : cases) {
    // Exponential, uncut shapes write no polygon lines, so the function count header follows the
    // method's lines directly.
    const CaseStorage written = computed_case({c.method, 'E', 0, 3, 1});
    write_case_integral_file(written, c.progress);
    std::vector<std::string> expected{"  CLASES DE MATRICES INCLUIDAS,NUMINT Y CLASMON:"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("  NRO DE FUNCIONES DE BASE: ");
    // Only the prefix up to the function count header is compared; the streamed method name labels
    // a failing row.
    EXPECT_EQ(read_bytes("RESULT/caso.int").substr(0, lines(expected).size()), lines(expected)) << c.method;
  }
}

// A status or sampling value too long for its field widens its line past the
// reader's columns, in free form, and comes back.
TEST_F(IntegralFile, WidensALineWhoseValueWouldNotFit) {
  // Fixed widths read from the file above: status counter 12 columns, points 8, seed 5. A value
  // that fits keeps the fixed line, even with no blank left, like "99999999" or "    5000-1234".
  // One digit more, like 100000000 or seed -123456, turns that line into blank-separated free
  // form.
  const struct {
    const char* method;
    std::int64_t points;
    int seed;
    PackedIndex counter;
    const char* status_line;
    const char* points_line;
  } cases[] = {
      {"HAL", 99999999, 7, 0, "  3           0  HAL", "99999999"},
      {"HAL", 100000000, 7, 0, "  3           0  HAL", " 100000000"},
      {"HAS", 123456789, 3, 0, "  3           0  HAS", " 123456789 3  "},
      {"RND", 5000, -123456, 0, "  3           0  RND", " 5000 -123456 "},
      {"RND", 5000, -1234, 0, "  3           0  RND", "    5000-1234"},
      {"ANL", 0, 0, 12345678901, " 3 12345678901 ANL          ", nullptr},
  };
  for (const auto& c : cases) {
    CaseStorage written = computed_case({c.method, 'E', 0, 2, 1});
    written.integrals.point_count = c.points;
    written.input.sequence_seed = c.seed;
    // Stage 3, so the counter only shows up on the status line and no two-electron block is
    // written.
    write_case_integral_file(written, {3, c.counter});
    const std::string text = read_bytes("RESULT/caso.int");
    const std::string status = lines({"  CLASES DE MATRICES INCLUIDAS,NUMINT Y CLASMON:", c.status_line});
    EXPECT_EQ(text.substr(0, status.size()), status) << c.points;
    // The ANL row has no sampling line to look for, marked by a null pointer.
    if (c.points_line) {
      EXPECT_NE(text.find("\r\n" + std::string(c.points_line) + "\r\n"), std::string::npos) << c.points;
    }

    // Reading with "LEE" proves the widened lines parse back: the method, points and seed come
    // from the file.
    CaseStorage restored = case_before_reading({"LEE", 'E', 0, 2, 1});
    IntegralProgress progress;
    read_integral_file(restored, progress);
    EXPECT_EQ(integral_method_code(restored.integrals.method), c.method);
    EXPECT_EQ(progress.two_electron_counter, 0) << "a stage 3 file holds no two-electron integral";
    // Points are compared only where the method writes them.
    if (c.points_line) {
      EXPECT_EQ(restored.integrals.point_count, c.points);
    }
    // HAL writes points but no seed, so its seed is not restored and not compared.
    if (std::string(c.method) != "HAL") {
      EXPECT_EQ(restored.input.sequence_seed, c.seed);
    }
  }
}

// The polygon's vertex count (I5), its ends and the cut-off sizes (F10.5)
// once came out as asterisks, and neither "LEE" nor a resume could read
// the file back: a value that does not fit widens its line.
TEST_F(IntegralFile, WidensAPolygonOrCutoffLineWhoseValueWouldNotFit) {
  // Vertices fill I5 right after the polygon count, ends and cut-offs fill F10.5. 99999,
  // 9999.99999 and -999.99999 fit exactly and stay fixed with no blank. 100001, 12000.0, 20000.0
  // and -1000.0 do not fit and widen only their own line to free form.
  const struct {
    int vertices;
    double polygon_end;
    double cutoff_radius;
    const char* vertices_line;
    const char* polygon_line;
    const char* cutoff_line;
  } cases[] = {
      {99999, 9999.99999, -999.99999, "            299999", "   0.000009999.99999", "-999.99999   0.50000"},
      {100001, 12.5, 8.0, " 2 100001          ", "   0.00000  12.50000", "   8.00000   0.50000"},
      {100, 12000.0, 20000.0, "            2  100", " 0.0 12000.0         ", " 20000.0 0.5         "},
      {100, 12.5, -1000.0, "            2  100", "   0.00000  12.50000", " -1000.0 0.5         "},
  };
  for (const auto& c : cases) {
    CaseStorage written = small_generic_case();
    // The file holds vertices, one more than segments, so segments are set from the wanted vertex
    // count.
    written.input.polygon_segments = c.vertices - 1;
    written.input.polygon_end = c.polygon_end;
    // Only function 1's cut-off changes; function 2's line keeps its fixed layout and its value
    // 10.25.
    written.input.function(1).cutoff_radius = c.cutoff_radius;
    write_case_integral_file(written, {4, 2});
    const std::string text = read_bytes("RESULT/caso.int");
    for (const char* line : {c.vertices_line, c.polygon_line, c.cutoff_line})
      EXPECT_NE(text.find("\r\n" + std::string(line) + "\r\n"), std::string::npos) << line << "\n" << text;

    // The reading shape must match the written one, generic with cut-offs, or the shape check
    // would stop the read.
    CaseStorage restored = case_before_reading({"LEE", 'G', 1, 2, 1});
    IntegralProgress progress;
    read_integral_file(restored, progress);
    EXPECT_EQ(restored.input.polygon_count, '2');
    EXPECT_EQ(restored.input.polygon_segments, c.vertices - 1);
    EXPECT_EQ(restored.input.polygon_start, 0.0);
    EXPECT_EQ(restored.input.polygon_end, c.polygon_end);
    EXPECT_EQ(restored.input.function(1).cutoff_radius, c.cutoff_radius);
    EXPECT_EQ(restored.input.function(1).cutoff_width, 0.5);
    EXPECT_EQ(restored.input.function(2).cutoff_radius, 10.25);
    // Stage 4 with counter 2, so the two stored integrals come back with the widened file.
    EXPECT_EQ(progress.two_electron_counter, 2);
  }
}

TEST_F(IntegralFile, WritesAnErrorBeyondF10Point6InFreeForm) {
  CaseStorage written = small_generic_case();
  // 1234.5 in F10.6 would need "1234.500000", 11 characters, one beyond the field, so its line
  // goes free form; -987.25 needs 11 as well.
  written.integrals.kinetic_error_max = 1234.5;
  written.integrals.two_electron_error_mean = -987.25;
  write_case_integral_file(written, {4, 2});
  const std::string text = read_bytes("RESULT/caso.int");
  EXPECT_NE(text.find("  ERROR MAXIMO:\r\n 1234.5\r\n"), std::string::npos);
  EXPECT_NE(text.find("  ERROR MEDIO:\r\n -987.25\r\n"), std::string::npos);
  CaseStorage restored = case_before_reading({"LEE", 'G', 1, 2, 1});
  IntegralProgress progress;
  read_integral_file(restored, progress);
  // Free-form error lines come back exactly, not rounded to six decimals.
  EXPECT_EQ(restored.integrals.kinetic_error_max, 1234.5);
  EXPECT_EQ(restored.integrals.two_electron_error_mean, -987.25);
}

// The value a fixed field keeps. It formats one value with the notation, reads the text back with
// the same layout and returns the first real, so 12.5 through F10.5 stays 12.5 while extra digits
// are cut.
double through_layout(const char* notation, double value) {
  const Layout layout{notation};
  return layout.read(layout.format({value}).front()).real(0);
}

// What a restore must give back: free-form values bit for bit, fixed fields
// to their layouts' digits.
void expect_restored(const CaseStorage& written, const IntegralProgress& progress, const CaseStorage& restored,
                     const IntegralProgress& restored_progress) {
  // The reader restores the stage and counter written, except as the last tests show below stage
  // 4.
  EXPECT_EQ(restored_progress.integral_stage, progress.integral_stage);
  EXPECT_EQ(restored_progress.two_electron_counter, progress.two_electron_counter);
  EXPECT_EQ(restored.integrals.method, written.integrals.method);
  // Gaussians per function are restored only for the gaussian method; any other method leaves
  // zero.
  EXPECT_EQ(restored.integrals.gaussians_per_function,
            written.integrals.method == IntegralMethod::gaussian ? written.integrals.gaussians_per_function : 0);
  // Lower-case radial kinds count as their upper-case ones here, as in the shape check.
  const bool generic = written.input.radial_kind == 'G' || written.input.radial_kind == 'g';
  if (generic) {
    EXPECT_EQ(restored.input.polygon_count, written.input.polygon_count);
    EXPECT_EQ(restored.input.polygon_segments, written.input.polygon_segments);
    EXPECT_EQ(restored.input.polygon_start, through_layout("F10.5", written.input.polygon_start));
    EXPECT_EQ(restored.input.polygon_end, through_layout("F10.5", written.input.polygon_end));
  }
  for (int i = 1; i <= written.input.basis_count(); ++i) {
    const BasisFunctionRecord& w = written.input.function(i);
    const BasisFunctionRecord& r = restored.input.function(i);
    // Generic functions come back as their expression text; exponential ones as n, a and b, bit
    // for bit.
    if (generic) {
      EXPECT_EQ(r.expression, w.expression) << i;
    } else {
      EXPECT_EQ(bits(r.n), bits(w.n)) << i;
      EXPECT_EQ(bits(r.a), bits(w.a)) << i;
      EXPECT_EQ(bits(r.b), bits(w.b)) << i;
    }
    EXPECT_EQ(r.angular_code, w.angular_code) << i;
    EXPECT_EQ(bits(restored.integrals.normalisation_of(i)), bits(written.integrals.normalisation_of(i))) << i;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(bits(r.centre[c]), bits(w.centre[c])) << i;
    // Cut-off sizes are in the file only when the case has cut-offs, and only to F10.5's digits.
    if (written.input.cutoff_kind != 0) {
      EXPECT_EQ(r.cutoff_radius, through_layout("F10.5", w.cutoff_radius)) << i;
      EXPECT_EQ(r.cutoff_width, through_layout("F10.5", w.cutoff_width)) << i;
    }
  }
  for (int k = 1; k <= written.input.nucleus_count(); ++k) {
    const NucleusRecord& w = written.input.nucleus(k);
    const NucleusRecord& r = restored.input.nucleus(k);
    // Nuclei are numbered 1 upward on reading, whatever numbers the written case held.
    EXPECT_EQ(r.number, k);
    EXPECT_EQ(bits(r.x), bits(w.x));
    EXPECT_EQ(bits(r.y), bits(w.y));
    EXPECT_EQ(bits(r.z), bits(w.z));
    EXPECT_EQ(bits(r.charge), bits(w.charge));
  }
  // Each one-electron matrix, named by pointer to member, must come back bit for bit, since
  // matrices are written in free form.
  for (const auto matrix : {&IntegralSet::overlap_matrix, &IntegralSet::kinetic_matrix, &IntegralSet::attraction_matrix,
                            &IntegralSet::core_hamiltonian, &IntegralSet::dipole_x_matrix,
                            &IntegralSet::dipole_y_matrix, &IntegralSet::dipole_z_matrix}) {
    const std::vector<double>& w = (written.integrals.*matrix).values();
    const std::vector<double>& r = (restored.integrals.*matrix).values();
    for (std::size_t p = 0; p < w.size(); ++p) EXPECT_EQ(bits(r[p]), bits(w[p])) << p;
  }
  for (const auto error :
       {&IntegralSet::overlap_error_mean, &IntegralSet::overlap_error_max, &IntegralSet::kinetic_error_mean,
        &IntegralSet::kinetic_error_max, &IntegralSet::attraction_error_mean, &IntegralSet::attraction_error_max,
        &IntegralSet::core_error_mean, &IntegralSet::core_error_max}) {
    // The one-electron error means and maxima are compared only to F10.6's digits.
    EXPECT_EQ(restored.integrals.*error, through_layout("F10.6", written.integrals.*error));
  }
  // Only stage 4 stores two-electron integrals, and then only serials up to the counter; every
  // later serial must read back as zero.
  const PackedIndex stored = progress.integral_stage == 4 ? progress.two_electron_counter : 0;
  for (PackedIndex p = 1; p <= written.input.two_electron_length(); ++p) {
    EXPECT_EQ(restored.integrals.two_electron(p),
              p <= stored ? through_layout("G18.12", written.integrals.two_electron(p)) : 0.0)
        << p;
  }
  // The two-electron errors are written only at stage 4.
  if (progress.integral_stage == 4) {
    EXPECT_EQ(restored.integrals.two_electron_error_mean,
              through_layout("F10.6", written.integrals.two_electron_error_mean));
    EXPECT_EQ(restored.integrals.two_electron_error_max,
              through_layout("F10.6", written.integrals.two_electron_error_max));
  }
}

TEST_F(IntegralFile, RestoresWhatItHoldsAndWritesItAgainUnchanged) {
  const struct {
    IntegralCaseShape shape;
    IntegralProgress progress;
  } cases[] = {
      {{"GSS", 'E', 2, 4, 2}, {3, 0}},  {{"ANL", 'E', 0, 3, 1}, {4, 9}},  // a two-electron phase broken off
      {{"ANL", 'e', 0, 3, 1}, {4, 21}},                                   // every integral of three functions
      {{"HAS", 'G', 1, 3, 2}, {4, 21}}, {{"HAM", 'g', 0, 5, 3}, {3, 0}}, {{"RND", 'G', 2, 2, 0}, {4, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape.method_code) + " stage " + std::to_string(c.progress.integral_stage));
    const CaseStorage written = computed_case(c.shape);
    write_case_integral_file(written, c.progress);
    const std::string first_bytes = read_bytes("RESULT/caso.int");

    // The reading case has the same shape as the written one, so the shape check passes and only
    // the file's values are restored.
    CaseStorage restored = case_before_reading(c.shape);
    IntegralProgress progress;
    read_integral_file(restored, progress);
    expect_restored(written, c.progress, restored, progress);

    // Writing the restored case must give the same bytes, so what the reader fills in is enough to
    // regenerate the file.
    write_case_integral_file(restored, progress);
    EXPECT_EQ(read_bytes("RESULT/caso.int"), first_bytes);
  }
}

// Stages 1 and 2, which the engine never writes, hold fewer blocks for the
// reader: it stops after the overlap, or after the core Hamiltonian.
TEST_F(IntegralFile, ReadsOnlyTheBlocksOfAnEarlierStage) {
  const IntegralCaseShape shape{"HAL", 'E', 0, 2, 1};
  // The engine never writes stages 1 and 2, but the writer is asked for them here so the reader
  // can be checked against them.
  for (const int stage : {1, 2}) {
    const CaseStorage written = computed_case(shape);
    write_case_integral_file(written, {stage, 0});
    CaseStorage restored = case_before_reading(shape);
    IntegralProgress progress;
    read_integral_file(restored, progress);
    EXPECT_EQ(progress.integral_stage, stage);
    EXPECT_EQ(restored.integrals.overlap_matrix.values(), written.integrals.overlap_matrix.values());
    // The core Hamiltonian matches only at stage 2; at stage 1 it is never read and keeps the
    // fresh case's values.
    EXPECT_EQ(restored.integrals.core_hamiltonian.values() == written.integrals.core_hamiltonian.values(), stage == 2);
    // Dipole matrices and normalisation constants are left at zero at both stages.
    EXPECT_EQ(restored.integrals.dipole_z_matrix.values(), std::vector<double>(3, 0.0));
    EXPECT_EQ(restored.integrals.normalisation_of(1), 0.0);
  }
}

// Below stage 4 a file holds no two-electron integral, and its counter does
// not say otherwise: a method resuming from it starts at serial 1.
TEST_F(IntegralFile, HoldsNoTwoElectronIntegralBelowStageFourWhateverItsCounter) {
  const IntegralCaseShape shape{"HAS", 'E', 0, 2, 1};
  for (const int stage : {1, 2, 3}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const CaseStorage written = computed_case(shape);
    write_case_integral_file(written, {stage, 6});
    // The writer keeps counter 6 on the status line even below stage 4.
    EXPECT_NE(read_bytes("RESULT/caso.int").find("\r\n  " + std::to_string(stage) + "           6  HAS\r\n"),
              std::string::npos);
    CaseStorage restored = case_before_reading(shape);
    // The progress starts at stage 4, counter 99, so the checks show the reader overwrites both
    // fields.
    IntegralProgress progress{4, 99};
    read_integral_file(restored, progress);
    EXPECT_EQ(progress.integral_stage, stage);
    EXPECT_EQ(progress.two_electron_counter, 0);
    // Two functions give six two-electron serials, all left at zero since no block is read.
    EXPECT_EQ(restored.integrals.two_electron_integrals, std::vector<double>(6, 0.0));
  }
}

}  // namespace
}  // namespace kalp
