/*
 * Exercises read_case_data, which each test calls right after one read_line on a TextFileReader. A
 * fixture of four cases is read into one reused CaseStorage, as a case loop does, to check the
 * values each record sets and those a case keeps from the one before. The other tests write
 * scratch files with CR LF ends from line vectors whose every heading is "H", edit them by index,
 * and expect acceptance or a FatalStop whose message matches exactly, record caption and echoed
 * value included. Letters where an integer belongs raise a FileError instead.
 */
#include "engine/case/case_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/common/errors.h"
#include "tests/support/temporary_folder.h"

namespace kalp {
namespace {

// PROJECT_SOURCE_DIR comes from the build; this folder is also what read_case_data gets as its
// third argument throughout the file.
const std::filesystem::path fixtures = std::filesystem::path(PROJECT_SOURCE_DIR) / "tests" / "fixtures";

// Reads the cases of a data file one after another into one storage, as the
// case loop does, and keeps what each case left in it.
std::vector<CaseStorage> read_all_cases(const std::filesystem::path& path) {
  TextFileReader reader(path);
  std::vector<CaseStorage> cases;
  CaseStorage storage;
  // Stops at the end of the file or when only blank lines remain, so blank lines after the last
  // case start no empty case.
  while (reader.has_data_left() && !reader.only_blank_lines_left()) {
    // Numbered before the read, so the first case is 1 and refusals name the case being read.
    ++storage.case_number;
    reader.read_line();
    read_case_data(reader, storage, fixtures);
    // A copy is kept after each case while storage itself carries on into the next, so a field a
    // case doesn't set keeps the earlier case's value.
    cases.push_back(storage);
  }
  return cases;
}

// A scratch data file written with CR LF line ends.
class ScratchDataFile : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::vector<std::string>& lines) {
    // A counter in the name gives each write of one test its own file, so rows written in one loop
    // never overwrite one another.
    const std::filesystem::path path = folder_ / ("caso" + std::to_string(++files_written_) + ".dat");
    // Binary mode writes each "\r\n" unchanged.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    return path;
  }

  // Reads the first case of the lines and expects the reader to refuse it.
  void expect_fatal_stop(const std::vector<std::string>& lines, const std::string& message) {
    TextFileReader reader(write(lines));
    CaseStorage storage;
    storage.case_number = 1;
    reader.read_line();
    try {
      read_case_data(reader, storage, fixtures);
      // Reaching here means the case was accepted; the message names the refusal that was
      // expected.
      ADD_FAILURE() << "accepted: " << message;
    } catch (const FatalStop& stop) {
      // The whole text must match; exceptions of other types escape and fail the test.
      EXPECT_EQ(stop.what(), message);
    }
  }

 private:
  test_support::TemporaryFolder folder_;
  int files_written_ = 0;
};

TEST(CaseReader, ReadsEveryRecordOfGeneratorWrittenCases) {
  const std::vector<CaseStorage> cases = read_all_cases(fixtures / "varios.dat");
  ASSERT_EQ(cases.size(), 4u);

  const CaseStorage& helium = cases[0];
  EXPECT_EQ(helium.input.integral_method, kalp::IntegralMethod::analytic);
  EXPECT_EQ(helium.input.convergence_control, 1);
  // The keyword is held as its three columns, so HF keeps its trailing blank.
  EXPECT_EQ(helium.input.correlation_keyword, "HF ");
  EXPECT_DOUBLE_EQ(helium.input.convergence_level, 1e-7);
  EXPECT_DOUBLE_EQ(helium.input.damping_factor, 0.5);
  EXPECT_EQ(helium.input.damping_start, 3);
  EXPECT_EQ(helium.input.integral_file_name, "caso1.int");
  EXPECT_EQ(helium.input.integral_file_path.filename(), "caso1.int");
  EXPECT_EQ(helium.input.nucleus_count(), 1);
  EXPECT_EQ(helium.input.basis_count(), 1);
  EXPECT_EQ(helium.input.radial_kind, 'E');
  // The polygon count is held as the character read; helium, of exponential kind, carries no
  // polygonal records and holds '0'.
  EXPECT_EQ(helium.input.polygon_count, '0');
  EXPECT_DOUBLE_EQ(helium.input.function(1).a, 1.6875);
  EXPECT_EQ(helium.input.nucleus(1).charge, 2.0);
  EXPECT_EQ(helium.input.nucleus(1).number, 1);
  EXPECT_EQ(helium.input.electron_count, 2);
  EXPECT_EQ(helium.input.scf_kind, kalp::ScfKind::closed_shell);
  EXPECT_EQ(helium.input.initial_coefficients_alpha(1, 1), 1.0);

  const CaseStorage& hydrogen = cases[1];
  EXPECT_EQ(hydrogen.input.integral_method, kalp::IntegralMethod::gaussian);
  EXPECT_EQ(hydrogen.input.convergence_control, 0);
  EXPECT_EQ(hydrogen.input.correlation_keyword, "MP2");
  EXPECT_EQ(hydrogen.input.damping_factor, 0.0) << "no convergence record: no damping from the case before";
  EXPECT_EQ(hydrogen.input.damping_start, 0);
  EXPECT_EQ(hydrogen.input.gaussians_per_function, 3);
  EXPECT_EQ(hydrogen.input.single_integral_flag, 'S');
  EXPECT_EQ(hydrogen.input.single_integral_letter, 'T');
  EXPECT_EQ(hydrogen.input.single_integral_indices, (std::array<int, 4>{1, 2, 0, 0}));
  EXPECT_EQ(hydrogen.input.cutoff_kind, 0);
  EXPECT_DOUBLE_EQ(hydrogen.input.nucleus(2).z, 0.7);
  EXPECT_DOUBLE_EQ(hydrogen.input.external_potential[2], 0.01);
  EXPECT_DOUBLE_EQ(hydrogen.input.function(1).centre[2], -0.7);
  EXPECT_EQ(hydrogen.input.initial_coefficients_alpha(1, 2), 0.5);
  EXPECT_EQ(hydrogen.input.initial_coefficients_alpha(2, 1), 0.0) << "an empty orbital has no row";

  const CaseStorage& generic = cases[2];
  EXPECT_EQ(generic.input.integral_method, kalp::IntegralMethod::hammersley);
  EXPECT_EQ(generic.input.nucleus_count(), 0);
  EXPECT_TRUE(generic.input.nuclei.empty());
  EXPECT_EQ(generic.input.radial_kind, 'G');
  // Expressions are held padded with blanks to 100 characters: 15 of text plus 85 blanks.
  EXPECT_EQ(generic.input.function(1).expression, "R^2*EXP(-1.5*R)" + std::string(85, ' '));
  EXPECT_EQ(generic.input.function(2).index, 2);
  EXPECT_EQ(generic.input.function(1).angular_code, 3);
  EXPECT_EQ(generic.input.single_integral_letter, 'J');
  EXPECT_EQ(generic.input.single_integral_indices, (std::array<int, 4>{1, 2, 1, 2}));
  EXPECT_EQ(generic.input.polygon_count, '2');
  EXPECT_DOUBLE_EQ(generic.input.polygon_start, 0.5);
  EXPECT_DOUBLE_EQ(generic.input.polygon_end, 12.0);
  EXPECT_EQ(generic.input.polygon_segments, 10);
  EXPECT_EQ(generic.input.cutoff_kind, 2);
  EXPECT_EQ(generic.input.scf_kind, kalp::ScfKind::unrestricted);
  // A beta coefficient of the second row shows the generic case reads a row for each occupied beta
  // orbital.
  EXPECT_EQ(generic.input.initial_coefficients_beta(2, 2), 0.9);
  EXPECT_EQ(generic.input.point_count, 100000);
  EXPECT_EQ(generic.input.gaussians_per_function, 3) << "kept from the case before";

  const CaseStorage& lithium = cases[3];
  EXPECT_EQ(lithium.input.integral_method, kalp::IntegralMethod::random);
  EXPECT_EQ(lithium.input.convergence_control, 2);
  EXPECT_DOUBLE_EQ(lithium.input.damping_factor, 0.3);
  EXPECT_EQ(lithium.input.electron_count, 3);
  EXPECT_EQ(lithium.input.scf_kind, kalp::ScfKind::unrestricted);
  EXPECT_EQ(lithium.input.point_count, 5000);
  EXPECT_EQ(lithium.input.sequence_seed, 17);
  EXPECT_EQ(lithium.input.function(2).n, 1.0);
  EXPECT_EQ(lithium.input.polygon_count, '0');
}

TEST(CaseReader, NumbersTheCentresOfEachCase) {
  // Hydrogen's functions sit on two nuclei, the generic case's on two
  // points without nuclei, lithium's both on its one nucleus.
  const std::vector<CaseStorage> cases = read_all_cases(fixtures / "varios.dat");
  ASSERT_EQ(cases.size(), 4u);
  // Centres are numbered from 1 within each case; lithium's two functions share its one nucleus
  // and so both get 1, while the generic case numbers two points although it has no nuclei.
  const std::vector<std::vector<int>> expected{{1}, {1, 2}, {1, 2}, {1, 1}};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    std::vector<int> numbers;
    for (const BasisFunctionRecord& f : cases[k].input.basis_functions) numbers.push_back(f.centre_number);
    EXPECT_EQ(numbers, expected[k]) << "case " << k + 1;
  }
}

TEST_F(ScratchDataFile, AcceptsValuesSpanningLinesAndCommas) {
  // Every heading is only H, as the reader takes records by their order. Control -1 brings no
  // criteria record, so the name follows the method line, and values may break across lines and be
  // split by commas: the nine radial values 1 2.5 0, 0.5 1 2 and 2 3 0 come from five lines.
  const auto path = write(
      {"",       "  H",    "  ANL -1  HF", "  H",      "  f.int",  "  H",    " 1,",  " 3",     "  H",      " e",
       "  H",    " 1 2.5", " 0,",          "  0.5,1,", "  2",      " 2 3 0", "  H",  " 0, 1,", " 3",       "  H",
       "  s",    "  H",    " j",           " 1 2",     " 3, 1",    "  H",    " 0",   "  H",    " 0 0 0 3", "  H",
       " 0 0 0", "  H",    " 0 0 0 1",     " 0,0,0,1", " 0 0 0 1", "  H",    " 1 0", " 1",     "  H",      " 1 1 0"});
  TextFileReader reader(path);
  CaseStorage storage;
  storage.case_number = 1;
  reader.read_line();
  read_case_data(reader, storage, fixtures);
  EXPECT_EQ(storage.input.basis_count(), 3);
  // Lowercase e for the kind and s for the single flag are both taken, unlike lowercase method
  // codes.
  EXPECT_EQ(storage.input.radial_kind, 'e');
  EXPECT_EQ(storage.input.function(1).a, 2.5);
  EXPECT_EQ(storage.input.function(2).a, 1.0);
  EXPECT_EQ(storage.input.function(3).b, 0.0);
  EXPECT_EQ(storage.input.function(3).angular_code, 3);
  EXPECT_EQ(storage.input.single_integral_letter, 'j') << "the letter is kept as the file gives it";
  EXPECT_EQ(storage.input.single_integral_indices, (std::array<int, 4>{1, 2, 3, 1}));
  EXPECT_EQ(storage.input.function(3).centre[2], 0.0);
  EXPECT_EQ(storage.input.occupation_alpha, (std::vector<int>{1, 0, 1}));
  // Alpha 1 0 1 and beta 1 1 0 give 2 + 2 = 4 electrons, and the two different lists make the case
  // unrestricted.
  EXPECT_EQ(storage.input.electron_count, 4);
  EXPECT_EQ(storage.input.scf_kind, kalp::ScfKind::unrestricted);
  EXPECT_EQ(storage.input.initial_coefficients_alpha(1, 1), 0.0) << "control -1 reads no coefficients";
  // No coefficient records follow, so the beta occupations end the file.
  EXPECT_FALSE(reader.has_data_left());
}

// The shortest case: one function, one nucleus, one coefficient row.
std::vector<std::string> minimal_case(const std::string& method_line, const std::string& sizes,
                                      const std::string& angular, const std::string& cutoff,
                                      const std::string& occupations) {
  // The vector index of each line is its file line minus one: the method line at 2, criteria at 4,
  // sizes at 8, kind at 10, radial values at 12, angular parts at 14, single flag at 16, cut-off
  // at 18, nucleus at 20, potential at 22, origin at 24, occupations at 26 and 28 and coefficient
  // rows at 30 and 32. The tests below edit and insert by these indices.
  return {"",     "  H", method_line, "  H",       "  1E-6 0 0", "  H",   "  m.int",   "  H", sizes,
          "  H",  "  E", "  H",       "  0 1.5 0", "  H",        angular, "  H",       "  N", "  H",
          cutoff, "  H", "  0 0 0 2", "  H",       "  0 0 0",    "  H",   "  0 0 0 1", "  H", occupations,
          "  H",  "  1", "  H",       "  1",       "  H",        "  1"};
}

TEST_F(ScratchDataFile, RefusesDataOutsideWhatTheEngineComputes) {
  struct Row {
    std::vector<std::string> lines;
    std::string message;
  };
  // Each row puts one argument of the minimal case just outside what the reader accepts and leaves
  // the others valid, so only that record is refused.
  const std::vector<Row> rows = {
      {minimal_case("  ANL  1  HF", "  1 0", "  0", "  0", "  1"),
       " CASO 1, REGISTRO \"NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:\": NUMERO DE FUNCIONES DE BASE NO VALIDO (0)"},
      {minimal_case("  ANL  1  HF", "  -1 1", "  0", "  0", "  1"),
       " CASO 1, REGISTRO \"NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:\": NUMERO DE NUCLEOS NO VALIDO (-1)"},
      {minimal_case("  ANL  1  HF", "  1 1", "  16", "  0", "  1"),
       " PARTE ANGULAR NO PREVISTA: CASO 1, FUNCION 1 (16)"},
      {minimal_case("  ANL  1  HF", "  1 1", "  0", "  3", "  1"),
       " CASO 1, REGISTRO \"UTILIZAR FUNCIONES RECORTADAS:\": TIPO DE RECORTE NO PREVISTO (3)"},
      {minimal_case("  ANL  1  HF", "  1 1", "  0", "  0", "  2"),
       " CASO 1, REGISTRO \"NUMEROS DE OCUPACION ALFA:\": NUMERO DE OCUPACION NO PREVISTO (2)"},
  };
  for (const Row& row : rows) expect_fatal_stop(row.lines, row.message);
}

TEST_F(ScratchDataFile, RefusesBadKindsIndicesAndLongExpressions) {
  struct Row {
    std::vector<std::string> lines;
    std::string message;
  };
  std::vector<std::string> bad_kind = minimal_case("  ANL  1  HF", "  1 1", "  0", "  0", "  1");
  // Index 10 is the function kind.
  bad_kind[10] = "  X";
  std::vector<std::string> long_expression = bad_kind;
  long_expression[10] = "  G";
  // The generic kind reads an expression in columns 3 to 62; two blanks, sixty 1s and "+R" end in
  // column 64.
  long_expression[12] = "  " + std::string(60, '1') + "+R";
  std::vector<std::string> bad_index = minimal_case("  ANL  1  HF", "  1 1", "  0", "  0", "  1");
  bad_index[16] = "  S";
  // With the flag at 16 set to S, an integral record goes in before the cut-off: letter S with
  // indices 1 2, against a basis of one function.
  bad_index.insert(bad_index.begin() + 17, {"  H", "  S", "  1 2"});
  std::vector<std::string> same_point = minimal_case("  ANL  1  HF", "  2 1", "  0", "  0", "  1");
  // Two nuclei need two coordinate lines; the inserted second one repeats the first's point 0 0 0.
  same_point.insert(same_point.begin() + 21, "  0 0 0 1");
  const std::vector<Row> rows = {
      {bad_kind, " CASO 1, REGISTRO \"UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS\": TIPO DE FUNCION NO PREVISTO (X)"},
      {long_expression,
       " CASO 1, REGISTRO \"FUNCIONES DE BASE:\": LA FUNCION 1 PASA DE LA COLUMNA 62 (" + std::string(60, '1') + "+R)"},
      {bad_index, " CASO 1, REGISTRO \"TIPO E INTEGRAL A CALCULAR\": INDICE DE LA INTEGRAL FUERA DE LA BASE (2)"},
      {same_point,
       " CASO 1, REGISTRO \"COORDENADAS Y CARGA NUCLEARES:\": LOS NUCLEOS 1 Y 2 OCUPAN EL MISMO PUNTO (0.0 0.0 0.0)"},
  };
  for (const Row& row : rows) expect_fatal_stop(row.lines, row.message);
}

// A generic-kind case with the given polygonal records.
std::vector<std::string> polygonal_case(const std::string& count, const std::string& range) {
  // The kind becomes G with the expression EXP(-R), the polygonal count and range go right after
  // the single flag at 16, and HAS gets its points record, 1000 points with seed 1, at the end.
  std::vector<std::string> lines = minimal_case("  HAS  1  HF", "  1 1", "  0", "  0", "  1");
  lines[10] = "  G";
  lines[12] = "  EXP(-R)";
  lines.insert(lines.begin() + 17, {"  H", count, "  H", range});
  lines.insert(lines.end(), {"  H", "  1000 1"});
  return lines;
}

TEST_F(ScratchDataFile, RefusesPolygonalsThatSetNoSamplingUp) {
  const std::string count = " CASO 1, REGISTRO \"NUMERO DE POLIGONALES A UTILIZAR:\": ";
  const std::string range = " CASO 1, REGISTRO \"INICIO FIN Y NUMERO DE VERTICES DE LA POLIGONAL:\": ";
  const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
      {polygonal_case("  0", "  0 10 100"), count + "NUMERO DE POLIGONALES NO VALIDO (0)"},
      {polygonal_case("  4", "  0 10 100"), count + "NUMERO DE POLIGONALES NO VALIDO (4)"},
      // The count is one column: these once read as 1.
      {polygonal_case("  12", "  0 10 100"), count + "NUMERO DE POLIGONALES NO VALIDO (12)"},
      {polygonal_case("  1.5", "  0 10 100"), count + "NUMERO DE POLIGONALES NO VALIDO (1.5)"},
      {polygonal_case("  1e300", "  0 10 100"), count + "NUMERO DE POLIGONALES NO VALIDO (1e300)"},
      {polygonal_case("  1 2", "  0 10 100"), count + "NUMERO DE POLIGONALES NO VALIDO (1 2)"},
      {polygonal_case("  1", "  0 10 1"), range + "NUMERO DE VERTICES NO VALIDO (1)"},
      {polygonal_case("  1", "  5 5 100"), range + "INICIO Y FIN DE LA POLIGONAL NO VALIDOS (5 5)"},
      {polygonal_case("  1", "  10 0 100"), range + "INICIO Y FIN DE LA POLIGONAL NO VALIDOS (10 0)"},
      {polygonal_case("  1", "  -1 10 100"), range + "INICIO Y FIN DE LA POLIGONAL NO VALIDOS (-1 10)"},
  };
  // Each refusal quotes the count or range text as written, so 1e300 and "1 2" appear unchanged.
  for (const auto& [lines, message] : rows) expect_fatal_stop(lines, message);

  // Blanks after the one-column count are accepted, and two vertices make one segment.
  TextFileReader reader(write(polygonal_case("  3   ", "  0 10 2")));
  CaseStorage storage;
  reader.read_line();
  read_case_data(reader, storage, fixtures);
  EXPECT_EQ(storage.input.polygon_count, '3');
  EXPECT_EQ(storage.input.polygon_segments, 1);
}

// A numerical case: the minimal case with the method's points record.
std::vector<std::string> sampled_case(const std::string& method_line, const std::string& points) {
  std::vector<std::string> lines = minimal_case(method_line, "  1 1", "  0", "  0", "  1");
  lines.insert(lines.end(), {"  H", points});
  return lines;
}

TEST_F(ScratchDataFile, RefusesMethodsAndSamplingThatWouldComputeNothing) {
  struct Row {
    std::vector<std::string> lines;
    std::string message;
  };
  const std::string points = " CASO 1, REGISTRO \"NUMERO DE PUNTOS DE LA INTEGRACION:\": ";
  // Method codes match case-sensitively, so anl is refused like XYZ. Point counts below 10, or
  // below 20 for HAM, and seeds outside 1 to 9999 are refused, a negative seed included.
  const std::vector<Row> rows = {
      {minimal_case("  XYZ  1  HF", "  1 1", "  0", "  0", "  1"),
       " CASO 1, REGISTRO \"TIPO DE INTEGRACION Y DE SCF:\": METODO DE INTEGRACION NO PREVISTO (XYZ)"},
      {minimal_case("  anl  1  HF", "  1 1", "  0", "  0", "  1"),
       " CASO 1, REGISTRO \"TIPO DE INTEGRACION Y DE SCF:\": METODO DE INTEGRACION NO PREVISTO (anl)"},
      {sampled_case("  HAS  1  HF", "  9 1"), points + "NUMERO DE PUNTOS NO VALIDO (9)"},
      {sampled_case("  HAL  1  HF", "  0"), points + "NUMERO DE PUNTOS NO VALIDO (0)"},
      {sampled_case("  HAM  1  HF", "  19"), points + "NUMERO DE PUNTOS NO VALIDO (19)"},
      {sampled_case("  RND  1  HF", "  1000 0"), points + "SEMILLA NO VALIDA (0)"},
      {sampled_case("  HAS  1  HF", "  1000 10000"), points + "SEMILLA NO VALIDA (10000)"},
      {sampled_case("  RND  1  HF", "  1000 -3"), points + "SEMILLA NO VALIDA (-3)"},
  };
  for (const Row& row : rows) expect_fatal_stop(row.lines, row.message);

  // The smallest accepted point counts and both ends of the seed range.
  for (const auto& [method, points_record] :
       {std::pair{"  HAS  1  HF", "  10 9999"}, std::pair{"  RND  1  HF", "  10 1"}, std::pair{"  HAM  1  HF", "  20"},
        std::pair{"  HAL  1  HF", "  10"}, std::pair{"  HAM  1  HF", "  20      1"}}) {
    TextFileReader reader(write(sampled_case(method, points_record)));
    CaseStorage storage;
    reader.read_line();
    EXPECT_NO_THROW(read_case_data(reader, storage, fixtures)) << method << points_record;
  }
}

// Text the generator never writes where a record's values stand: each was
// once read without a word, as Hartree-Fock alone or as other values.
TEST_F(ScratchDataFile, RefusesAKeywordOrAValueItsRecordDoesNotTake) {
  // Copies the lines and replaces one; at() throws on an index past the end instead of writing
  // beyond it.
  const auto with_line = [](std::vector<std::string> lines, std::size_t index, const std::string& text) {
    lines.at(index) = text;
    return lines;
  };
  const std::vector<std::string> minimal = minimal_case("  ANL  1  HF", "  1 1", "  0", "  0", "  1");
  const std::string method = " CASO 1, REGISTRO \"TIPO DE INTEGRACION Y DE SCF:\": TIPO DE SCF NO PREVISTO ";
  const std::string left = ": SOBRAN VALORES EN LA LINEA ";
  const std::string points = " CASO 1, REGISTRO \"NUMERO DE PUNTOS DE LA INTEGRACION:\", LINEA 35" + left;
  // The keyword is columns 11 to 13 of the method line: "  ANL  1   MP2" puts a blank and MP there
  // and reads " MP", and a line ending at column 8 reads three blanks. HFX, mp2 and MP3 are all
  // refused.
  const struct {
    std::vector<std::string> lines;
    std::string message;
  } rows[] = {
      {with_line(minimal, 2, "  ANL  1   MP2"), method + "( MP)"},
      {with_line(minimal, 2, "  ANL  1  mp2"), method + "(mp2)"},
      {with_line(minimal, 2, "  ANL  1  MP3"), method + "(MP3)"},
      {with_line(minimal, 2, "  ANL  1  XYZ"), method + "(XYZ)"},
      {with_line(minimal, 2, "  ANL  1  HFX"), method + "(HFX)"},
      {with_line(minimal, 2, "  ANL  1"), method + "(   )"},
      // A decimal comma makes two values of one.
      {with_line(minimal, 20, "  0 0 0,7 1"),
       " CASO 1, REGISTRO \"COORDENADAS Y CARGA NUCLEARES:\", LINEA 21" + left + "(1)"},
      {with_line(minimal, 12, "  1,45 1.5 0"),
       " CASO 1, REGISTRO \"VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))\", LINEA 13" + left + "(0)"},
      {with_line(minimal, 12, "  0 1.5 0 rest of the line"),
       " CASO 1, REGISTRO \"VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))\", LINEA 13" + left +
           "(rest of the line)"},
      {with_line(minimal, 24, "  0 0 0 1 2"),
       " CASO 1, REGISTRO \"ORIGENES DE LAS FUNCIONES DE BASE:\", LINEA 25" + left + "(2)"},
      {with_line(minimal, 32, "  1, 0"),
       " CASO 1, REGISTRO \"COEFICIENTES INICIALES (BETA):\", LINEA 33" + left + "(0)"},
      {with_line(minimal, 8, "  1 1 1"),
       " CASO 1, REGISTRO \"NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:\", LINEA 9" + left + "(1)"},
      // "HAL" and "HAM" skip the seed the generator writes for them, and no more.
      {sampled_case("  HAS  1  HF", "  1000 1 5"), points + "(5)"},
      {sampled_case("  HAL  1  HF", "  1000 1 5"), points + "(1 5)"},
  };
  // A comma splits values, so "0 0 0,7 1" reads x y z charge as 0 0 0 7 and leaves 1, and "1,45
  // 1.5 0" reads n a b as 1 45 1.5 and leaves 0. Leftover refusals name the line and quote all
  // that remains of it.
  for (const auto& row : rows) expect_fatal_stop(row.lines, row.message);
}

// One function r^n exp(-a r - b r^2), optionally in a rigid cut-off box,
// alone with its electron or with two, or asked for one integral.
struct FunctionCase {
  std::string method;
  // The n, a and b values of the radial record, as written on its line.
  std::string nab;
  // Sets cut-off kind 1 and adds a radius record "5 1" after it.
  bool in_box = false;
  // Beta occupation 0, which leaves one electron and no beta coefficient record.
  bool lone_electron = false;
  std::string single;  // "" or the letter and its indices' line, "J  1 1 1 1"
};

std::vector<std::string> function_case_lines(const FunctionCase& f) {
  std::vector<std::string> lines =
      minimal_case("  " + f.method + "  1  HF", "  1 1", "  0", f.in_box ? "  1" : "  0", "  1");
  lines[12] = "  " + f.nab;
  if (f.lone_electron) {
    lines[28] = "  0";
    // resize(31) drops the beta coefficient heading and row at 31 and 32, which a case without
    // beta electrons does not have.
    lines.resize(31);
  }
  // Insertions run from the highest index down, 19, then 17, then 15, so each lands at its place
  // in the minimal layout; the radius record follows the cut-off kind at 18.
  if (f.in_box) lines.insert(lines.begin() + 19, {"  H", "  5 1"});
  if (!f.single.empty()) {
    lines[16] = "  S";
    // For "J  1 1 1 1", substr(0, 1) is the letter J and substr(2) the indices from the third
    // character on.
    lines.insert(lines.begin() + 17, {"  H", "  " + f.single.substr(0, 1), "  " + f.single.substr(2)});
  }
  // GSS reads six Gaussians per function from a record right after the angular parts at 14.
  if (f.method == "GSS") lines.insert(lines.begin() + 15, {"  H", "  6"});
  // HAS and RND read a seed after the count; HAL and HAM get the count alone.
  if (f.method == "HAS" || f.method == "RND") lines.insert(lines.end(), {"  H", "  1000 1"});
  if (f.method == "HAL" || f.method == "HAM") lines.insert(lines.end(), {"  H", "  1000"});
  return lines;
}

// Values whose integrals the method's arithmetic cannot hold, refused as
// read: each once ended in "<1|1> = NaN", a non-finite energy, or a single
// integral printed as NaN with status 0.
TEST_F(ScratchDataFile, RefusesFunctionsTheMethodCannotCompute) {
  const std::string radial = " CASO 1, REGISTRO \"VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))\": ";
  const std::string powers = " NO ADMITE ESTOS n Y a EN LA FUNCION 1: SUS POTENCIAS NO CABEN EN UN NUMERO REAL ";
  // The messages echo n and a reformatted, 83 as 83.0 and 1e300 as 1.0E+300. The ANL limit on n
  // depends on the electrons: n 83 passes with a = 1 and one electron and n 41 with two, while a =
  // 0.01 refuses both.
  std::vector<std::pair<FunctionCase, std::string>> rows = {
      {{"HAM", "-1 1.5 0"}, radial + "EL METODO HAM NO ADMITE n <= -1 EN LA FUNCION 1 (-1.0)"},
      {{"HAS", "-1.5 1.5 0"}, radial + "EL METODO HAS NO ADMITE n <= -1 EN LA FUNCION 1 (-1.5)"},
      {{"ANL", "83 0.01 0", false, true}, radial + "EL METODO ANL" + powers + "(83.0 0.01)"},
      {{"ANL", "83 100 0", false, true}, radial + "EL METODO ANL" + powers + "(83.0 100.0)"},
      {{"ANL", "41 0.01 0"}, radial + "EL METODO ANL" + powers + "(41.0 0.01)"},
      {{"ANL", "0 1e300 0", false, false, "T  1 1"}, radial + "EL METODO ANL" + powers + "(0.0 1.0E+300)"},
      {{"ANL", "0 1e-320 0", false, false, "J  1 1 1 1"}, radial + "EL METODO ANL" + powers + "(0.0 1.0E-320)"},
      {{"ANL", "0 1e-100 0"}, radial + "EL METODO ANL" + powers + "(0.0 1.0E-100)"},
      {{"GSS", "0 1e-300 0", false, false, "S  1 1"}, radial + "EL METODO GSS" + powers + "(0.0 1.0E-300)"},
      {{"GSS", "0 1e300 0", false, false, "J  1 1 1 1"}, radial + "EL METODO GSS" + powers + "(0.0 1.0E+300)"},
      {{"GSS", "0 1e-200 0"}, radial + "EL METODO GSS" + powers + "(0.0 1.0E-200)"},
  };
  // The sampling profiles take the square root of b.
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"})
    rows.push_back(
        {{method, "0 1.5 -0.3", true}, radial + "EL METODO " + method + " NO ADMITE b < 0 EN LA FUNCION 1 (-0.3)"});
  for (const auto& [function, message] : rows) expect_fatal_stop(function_case_lines(function), message);

  // The edges that still compute.
  for (const FunctionCase& function :
       {FunctionCase{"ANL", "83 1 0", false, true}, FunctionCase{"ANL", "41 1 0"}, FunctionCase{"GSS", "0 1e75 0"},
        FunctionCase{"GSS", "0 1e-100 0"}, FunctionCase{"HAM", "-0.5 1.5 0"}, FunctionCase{"HAS", "0 1.5 0.3", true}}) {
    TextFileReader reader(write(function_case_lines(function)));
    CaseStorage storage;
    reader.read_line();
    EXPECT_NO_THROW(read_case_data(reader, storage, fixtures)) << function.method << " " << function.nab;
  }
}

// w = 1 froze the SCF on its first Fock matrix and reported a "converged"
// energy below the Hartree-Fock minimum; w > 1 ran away.
TEST_F(ScratchDataFile, RefusesADampingFactorOutsideZeroToOne) {
  // Replaces the criteria line at index 4 of the minimal case.
  const auto with_criteria = [](const std::string& criteria) {
    std::vector<std::string> lines = minimal_case("  ANL  1  HF", "  1 1", "  0", "  0", "  1");
    lines[4] = criteria;
    return lines;
  };
  const std::string damping =
      " CASO 1, REGISTRO \"CRITERIOS DE CONVERGENCIA:\": FACTOR DE AMORTIGUAMIENTO FUERA DE 0 <= w < 1 ";
  // The value is quoted as written, so 1.0E+00 is refused as equal to 1 and shown unchanged.
  for (const auto& [criteria, value] :
       {std::pair{"  1e-09  1  0", "(1)"}, std::pair{"  1E-6 1.5 2", "(1.5)"}, std::pair{"  1E-6 -0.1 0", "(-0.1)"},
        std::pair{"  1E-6 1.0E+00 0", "(1.0E+00)"}})
    expect_fatal_stop(with_criteria(criteria), damping + value);

  for (const std::string criteria : {"  1E-6 0 0", "  1E-6 0.999 3"}) {
    TextFileReader reader(write(with_criteria(criteria)));
    CaseStorage storage;
    reader.read_line();
    EXPECT_NO_THROW(read_case_data(reader, storage, fixtures)) << criteria;
  }
}

// The analytic and Gaussian integrals know no box: a case that asks for one
// was echoed with it and computed without.
TEST_F(ScratchDataFile, RefusesACutOffBoxWithTheMethodsThatComputeWithoutOne) {
  const std::string cutoff = " CASO 1, REGISTRO \"UTILIZAR FUNCIONES RECORTADAS:\": ";
  // Both box kinds, rigid 1 and kind 2, are refused for ANL and GSS.
  for (const std::string method : {"ANL", "GSS"}) {
    expect_fatal_stop(function_case_lines({method, "0 1.5 0", true}),
                      cutoff + "EL METODO " + method + " NO ADMITE FUNCIONES RECORTADAS (1)");
    std::vector<std::string> soft_box = function_case_lines({method, "0 1.5 0", true});
    *std::find(soft_box.begin(), soft_box.end(), "  1") = "  2";  // the box kind, the first "1" line
    expect_fatal_stop(soft_box, cutoff + "EL METODO " + method + " NO ADMITE FUNCIONES RECORTADAS (2)");
  }
  // The sampling methods take the box and read its radius, 5 from the line "5 1".
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"}) {
    TextFileReader reader(write(function_case_lines({method, "0 1.5 0", true})));
    CaseStorage storage;
    reader.read_line();
    EXPECT_NO_THROW(read_case_data(reader, storage, fixtures)) << method;
    EXPECT_EQ(storage.input.function(1).cutoff_radius, 5.0) << method;
  }
}

TEST_F(ScratchDataFile, LettersWhereANumberBelongsAreAFileError) {
  // The letters stand where the function count belongs.
  std::vector<std::string> lines = minimal_case("  ANL  1  HF", "  1 uno", "  0", "  0", "  1");
  const std::filesystem::path path = write(lines);
  TextFileReader reader(path);
  CaseStorage storage;
  reader.read_line();
  try {
    read_case_data(reader, storage, fixtures);
    FAIL() << "accepted letters as a count";
  } catch (const FileError& error) {
    // Text where an integer is expected is a FileError naming the file path and the line, here 9
    // for the sizes at index 8, rather than a FatalStop naming a record.
    EXPECT_EQ(error.what(), "ERROR DE LECTURA EN EL FICHERO \"" + path.string() +
                                "\", LINEA 9: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"uno\"");
  }
}

TEST_F(ScratchDataFile, OneElectronRequestClearsTheIndicesItDoesNotRead) {
  std::vector<std::string> lines = minimal_case("  ANL  1  HF", "  1 1", "  0", "  0", "  1");
  lines[16] = "  s";
  lines.insert(lines.begin() + 17, {"  H", "  v", "  1 1"});
  TextFileReader reader(write(lines));
  CaseStorage storage;
  // The pre-filled indices stand for what an earlier case left in a reused storage; the letter v
  // reads two indices, and the other two must come back as 0.
  storage.input.single_integral_indices = {1, 1, 1, 1};
  reader.read_line();
  read_case_data(reader, storage, fixtures);
  EXPECT_EQ(storage.input.single_integral_letter, 'v');
  EXPECT_EQ(storage.input.single_integral_indices, (std::array<int, 4>{1, 1, 0, 0}));
}

}  // namespace
}  // namespace kalp
