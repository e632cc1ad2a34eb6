// Every bound of the data file's reader at the bound, accepted, and one past
// it, refused with its message, which the engine run on the file shows as it
// stops with status 2. The engine's tests also run under the sanitizers, so
// a short line read past its end shows there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/case/case_reader.h"
#include "engine/common/errors.h"
#include "platform/codepage.h"
#include "tests/support/engine_process.h"
#include "tests/support/temporary_folder.h"

namespace kalp {
namespace {

// A case as records in the generator's order, each a heading and its lines.
class DataRecords {
 public:
  // Builds a case the reader accepts: the analytic method, one nucleus and two exponential
  // functions, with alpha and beta each filling the first orbital. Every per-function record holds
  // two entries and each occupied orbital one coefficient row, so each bound below changes one
  // record and leaves the rest valid.
  DataRecords() {
    records_ = {{"TIPO", {"  ANL  1  HF"}}, {"CRITERIOS", {"  1E-6 0 0"}}, {"NOMBRE", {"  m.int"}},
                {"NUMERO", {"  1 2"}},      {"TIPO DE FUNCION", {"  E"}},  {"VALORES", {"  0 1.5 0", "  1 1.2 0"}},
                {"PARTES", {"  0 0"}},      {"UNA SOLA", {"  N"}},         {"RECORTADAS", {"  0"}},
                {"NUCLEOS", {"  0 0 0 2"}}, {"POTENCIAL", {"  0 0 0"}},    {"ORIGENES", {"  0 0 0 1", "  0 0 0 1"}},
                {"ALFA", {"  1 0"}},        {"BETA", {"  1 0"}},           {"COEF. ALFA", {"  1 0"}},
                {"COEF. BETA", {"  1 0"}}};
  }
  // Replaces the lines of one record and keeps its place in the order; returning *this lets the
  // builders below chain changes.
  DataRecords& set(const std::string& record, std::vector<std::string> lines) {
    find(record)->second = std::move(lines);
    return *this;
  }
  // Inserts a new record right after the named one, which is how records that only some cases
  // carry, such as POLIGONALES, INICIO or GAUSSIANAS, land in their place.
  DataRecords& add_after(const std::string& record, const std::string& added, std::vector<std::string> lines) {
    records_.insert(find(record) + 1, {added, std::move(lines)});
    return *this;
  }
  DataRecords& remove(const std::string& record) {
    records_.erase(find(record));
    return *this;
  }
  // Appends a record after COEF. BETA, the place of the points record.
  DataRecords& add_last(const std::string& added, std::vector<std::string> lines) {
    records_.push_back({added, std::move(lines)});
    return *this;
  }
  // Writes each heading indented two columns above its lines, after an empty first line, the line
  // the test's own read_line call takes before read_case_data starts.
  std::vector<std::string> lines() const {
    std::vector<std::string> all{""};
    for (const auto& [heading, lines] : records_) {
      all.push_back("  " + heading);
      all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
  }

 private:
  // The heading strings only key this search; the captions in refusals are the reader's own, such
  // as "NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:" for NUMERO. An unknown name fails the test and
  // falls back to the first record, so the caller still gets a valid iterator.
  std::vector<std::pair<std::string, std::vector<std::string>>>::iterator find(const std::string& record) {
    for (auto it = records_.begin(); it != records_.end(); ++it)
      if (it->first == record) return it;
    ADD_FAILURE() << "no record " << record;
    return records_.begin();
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> records_;
};

// The same case with a sampling method, typed functions or a box.
DataRecords sampled(const std::string& method_line, const std::string& points) {
  DataRecords records;
  // The points record follows every other record, so it goes last.
  records.set("TIPO", {method_line}).add_last("PUNTOS", {points});
  return records;
}
DataRecords typed(const std::string& count, const std::string& range) {
  // The generic kind goes with HAS sampling here, 1000 points with seed 1, and two expressions
  // replace the radial values, one per function.
  DataRecords records = sampled("  HAS  1  HF", "  1000 1");
  records.set("TIPO DE FUNCION", {"  G"}).set("VALORES", {"  EXP(-R)", "  R*EXP(-R)"});
  // The polygonal count goes right after the single-integral flag and the range right after the
  // count.
  records.add_after("UNA SOLA", "POLIGONALES", {count}).add_after("POLIGONALES", "INICIO", {range});
  return records;
}
DataRecords single(const std::string& letter, const std::string& indices) {
  DataRecords records;
  // The flag S makes the reader expect an INTEGRAL record: a letter line, then an indices line.
  records.set("UNA SOLA", {"  S"}).add_after("UNA SOLA", "INTEGRAL", {letter, indices});
  return records;
}
DataRecords gaussians(const std::string& count) {
  DataRecords records;
  // The Gaussian count sits right after the angular parts and is taken with the GSS method.
  records.set("TIPO", {"  GSS  1  HF"}).add_after("PARTES", "GAUSSIANAS", {count});
  return records;
}
DataRecords convergence(const std::string& line) {
  DataRecords records;
  records.set("CRITERIOS", {line});
  return records;
}
DataRecords with(const std::string& record, std::vector<std::string> lines) {
  DataRecords records;
  records.set(record, std::move(lines));
  return records;
}

struct Bound {
  const char* what;
  DataRecords records;
  std::string refusal;  // empty: accepted
};

// Case number 1 matches the case_number the test sets on its storage before reading.
std::string stop(const std::string& caption, const std::string& what) {
  return " CASO 1, REGISTRO \"" + caption + "\": " + what;
}

const std::string sizes = "NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:";
const std::string points = "NUMERO DE PUNTOS DE LA INTEGRACION:";
const std::string polygon_count = "NUMERO DE POLIGONALES A UTILIZAR:";
const std::string polygon_line = "INICIO FIN Y NUMERO DE VERTICES DE LA POLIGONAL:";
const std::string radial = "VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))";

// Rows come in pairs on one bound: the accepted edge, then the first value past it. Records sized
// by the function count shrink with it, as in "one function", and zero nuclei drop the coordinates
// record. "occupation 1" fills a second beta orbital and so needs a second beta coefficient row.
// "cut-off 2" uses HAS with one RADIO line per function, as the analytic method takes no box.
// Angular parts are refused in their own form, naming case and function, instead of a record
// caption.
std::vector<Bound> bounds() {
  const std::string sixty(58, '1');  // with "+R", 60 columns from column 3
  // The refusal is the exact text of the CaseStop. Most echo the value as written, so -1E-9 stays
  // -1E-9, while the ANL power limit shows n reformatted, 42 as 42.0.
  return {
      // Columns: the name in 3-82, an expression in 3-62, one-column counts.
      {"name of 80 columns", with("NOMBRE", {"  " + std::string(76, 'n') + ".int"}), ""},
      {"expression to column 62", typed("  1", "  0 10 100").set("VALORES", {"  " + sixty + "+R", "  EXP(-R)"}), ""},
      {"expression to column 63", typed("  1", "  0 10 100").set("VALORES", {"  " + sixty + "+R*", "  EXP(-R)"}),
       stop("FUNCIONES DE BASE:", "LA FUNCION 1 PASA DE LA COLUMNA 62 (" + sixty + "+R*)")},
      {"polygons in one column", typed("  3", "  0 10 100"), ""},
      {"polygons in two columns", typed("  12", "  0 10 100"),
       stop(polygon_count, "NUMERO DE POLIGONALES NO VALIDO (12)")},
      // Counts.
      {"no nucleus", with("NUMERO", {"  0 2"}).remove("NUCLEOS"), ""},
      {"nuclei -1", with("NUMERO", {"  -1 2"}), stop(sizes, "NUMERO DE NUCLEOS NO VALIDO (-1)")},
      {"one function",
       with("NUMERO", {"  1 1"})
           .set("VALORES", {"  0 1.5 0"})
           .set("PARTES", {"  0"})
           .set("ORIGENES", {"  0 0 0 1"})
           .set("ALFA", {"  1"})
           .set("BETA", {"  1"})
           .set("COEF. ALFA", {"  1"})
           .set("COEF. BETA", {"  1"}),
       ""},
      {"no function", with("NUMERO", {"  1 0"}), stop(sizes, "NUMERO DE FUNCIONES DE BASE NO VALIDO (0)")},
      {"one Gaussian", gaussians("  1"), ""},
      {"no Gaussian", gaussians("  0"),
       stop("N\xBA DE GAUSSIANAS PARA EL DESARROLLO:", "NUMERO DE GAUSSIANAS NO VALIDO (0)")},
      // Codes and indices.
      {"angular 15 and 0", with("PARTES", {"  15 0"}), ""},
      {"angular 16", with("PARTES", {"  16 0"}), " PARTE ANGULAR NO PREVISTA: CASO 1, FUNCION 1 (16)"},
      {"angular -1", with("PARTES", {"  0 -1"}), " PARTE ANGULAR NO PREVISTA: CASO 1, FUNCION 2 (-1)"},
      {"index at the basis", single("  J", "  2 1 2 1"), ""},
      {"index past the basis", single("  J", "  2 1 3 1"),
       stop("TIPO E INTEGRAL A CALCULAR", "INDICE DE LA INTEGRAL FUERA DE LA BASE (3)")},
      {"index 0", single("  T", "  0 1"),
       stop("TIPO E INTEGRAL A CALCULAR", "INDICE DE LA INTEGRAL FUERA DE LA BASE (0)")},
      {"cut-off 2",
       sampled("  HAS  1  HF", "  1000 1")
           .set("RECORTADAS", {"  2"})
           .add_after("RECORTADAS", "RADIO", {"  5 1", "  5 1"}),
       ""},
      {"cut-off 3", with("RECORTADAS", {"  3"}),
       stop("UTILIZAR FUNCIONES RECORTADAS:", "TIPO DE RECORTE NO PREVISTO (3)")},
      {"cut-off -1", with("RECORTADAS", {"  -1"}),
       stop("UTILIZAR FUNCIONES RECORTADAS:", "TIPO DE RECORTE NO PREVISTO (-1)")},
      {"occupation 1", with("BETA", {"  1 1"}).set("COEF. BETA", {"  1 0", "  0 1"}), ""},
      {"occupation 2", with("ALFA", {"  2 0"}),
       stop("NUMEROS DE OCUPACION ALFA:", "NUMERO DE OCUPACION NO PREVISTO (2)")},
      {"occupation -1", with("BETA", {"  0 -1"}),
       stop("NUMEROS DE OCUPACION BETA:", "NUMERO DE OCUPACION NO PREVISTO (-1)")},
      // Polygonal: 1 to 3 of them, at least 2 vertices, radii from 0 outwards.
      {"one polygon", typed("  1", "  0 10 100"), ""},
      {"no polygon", typed("  0", "  0 10 100"), stop(polygon_count, "NUMERO DE POLIGONALES NO VALIDO (0)")},
      {"four polygons", typed("  4", "  0 10 100"), stop(polygon_count, "NUMERO DE POLIGONALES NO VALIDO (4)")},
      {"two vertices", typed("  1", "  0 10 2"), ""},
      {"one vertex", typed("  1", "  0 10 1"), stop(polygon_line, "NUMERO DE VERTICES NO VALIDO (1)")},
      {"start at 0", typed("  1", "  0 0.001 100"), ""},
      {"start below 0", typed("  1", "  -0.001 10 100"),
       stop(polygon_line, "INICIO Y FIN DE LA POLIGONAL NO VALIDOS (-0.001 10)")},
      {"start at the end", typed("  1", "  10 10 100"),
       stop(polygon_line, "INICIO Y FIN DE LA POLIGONAL NO VALIDOS (10 10)")},
      // Points: 10, or 20 for "HAM"; seeds 1 to 9999.
      {"10 points", sampled("  HAL  1  HF", "  10"), ""},
      {"9 points", sampled("  RND  1  HF", "  9 1"), stop(points, "NUMERO DE PUNTOS NO VALIDO (9)")},
      {"20 points of HAM", sampled("  HAM  1  HF", "  20"), ""},
      {"19 points of HAM", sampled("  HAM  1  HF", "  19"), stop(points, "NUMERO DE PUNTOS NO VALIDO (19)")},
      {"seed 9999", sampled("  HAS  1  HF", "  1000 9999"), ""},
      {"seed 10000", sampled("  RND  1  HF", "  1000 10000"), stop(points, "SEMILLA NO VALIDA (10000)")},
      {"seed 1", sampled("  RND  1  HF", "  1000 1"), ""},
      {"seed 0", sampled("  HAS  1  HF", "  1000 0"), stop(points, "SEMILLA NO VALIDA (0)")},
      // Damping 0 <= w < 1.
      {"damping 0", convergence("  1E-6 0 3"), ""},
      {"damping below 1", convergence("  1E-6 0.999999 3"), ""},
      {"damping 1", convergence("  1E-6 1 3"),
       stop("CRITERIOS DE CONVERGENCIA:", "FACTOR DE AMORTIGUAMIENTO FUERA DE 0 <= w < 1 (1)")},
      {"damping below 0", convergence("  1E-6 -1E-9 3"),
       stop("CRITERIOS DE CONVERGENCIA:", "FACTOR DE AMORTIGUAMIENTO FUERA DE 0 <= w < 1 (-1E-9)")},
      // The analytic powers: n up to 41 with two electrons.
      {"ANL n 41", with("VALORES", {"  41 1 0", "  1 1.2 0"}), ""},
      {"ANL n 42", with("VALORES", {"  42 1 0", "  1 1.2 0"}),
       stop(radial, "EL METODO ANL NO ADMITE n > 41 EN LA FUNCION 1 (42.0)")},
  };
}

// Each parameter is a whole case plus the refusal it should draw, or an empty text when it should
// be accepted.
class CaseReaderBound : public ::testing::TestWithParam<Bound> {};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of a Bound.
void PrintTo(const Bound& bound, std::ostream* os) { *os << bound.what; }

TEST_P(CaseReaderBound, IsAcceptedAtTheBoundAndRefusedPastIt) {
  // A fresh folder for each row keeps the files of different rows apart.
  test_support::TemporaryFolder folder;
  const std::filesystem::path path = folder / "caso.dat";
  {
    // The inner scope closes the stream, so the file is complete before TextFileReader opens it;
    // binary mode writes each "\r\n" exactly as given.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : GetParam().records.lines()) out << line << "\r\n";
  }
  TextFileReader reader(path);
  CaseStorage storage;
  // The expected refusals all name case 1.
  storage.case_number = 1;
  // Reads the empty first line, as the case loop reads a line before each case.
  reader.read_line();
  try {
    read_case_data(reader, storage, folder.path());
    // Reaching here means accepted: a row that expects a refusal fails, and the whole case must
    // have been read, with at most blank lines after it.
    EXPECT_EQ(GetParam().refusal, "") << "accepted";
    EXPECT_FALSE(reader.has_data_left() && !reader.only_blank_lines_left()) << "lines left unread";
  } catch (const CaseStop& refused) {
    // Only CaseStop is caught; any other exception escapes and fails the row as uncaught.
    EXPECT_EQ(refused.what(), GetParam().refusal);
  }
  // Accepted rows end here; each refusal is checked again through a full engine run on the same
  // file.
  if (GetParam().refusal.empty()) return;
  // The engine itself stops with status 2, never a signal, and says why.
  test_support::ScratchFolder run_folder;
  std::filesystem::copy_file(path, run_folder.data("caso.dat"));
  // The engine gets the single argument caso, the stem of the copied data file.
  const test_support::EngineRun run = run_folder.run({"caso"});
  EXPECT_EQ(run.status, 2) << run.console;
  // The expected text goes through platform::cp1252_to_utf8 before the search, so captions with
  // bytes above 127, like the Gaussian count's, compare in the same encoding as the console text.
  EXPECT_NE(run.console.find(platform::cp1252_to_utf8(GetParam().refusal)), std::string::npos) << run.console;
}

// Test names take only letters, digits and underscores, so every other character of what becomes
// '_': "cut-off 2" names the row cut_off_2. The cast to unsigned char keeps isalnum defined for
// bytes above 127.
INSTANTIATE_TEST_SUITE_P(Bounds, CaseReaderBound, ::testing::ValuesIn(bounds()), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace kalp
