// Every bound of the integral file's reader at the bound, accepted, and one
// past it, refused with its message: a file error (status 1) for a value
// the file cannot hold, a stop of the case (status 2) for one the case
// cannot use. The engine's tests also run under the sanitizers, so a short
// line read past its end shows there.
#include <gtest/gtest.h>

#include <string>

#include "engine/common/errors.h"
#include "engine/integral_file/integral_file.h"
#include "engine/integral_file/integral_file_format.h"
#include "tests/engine/integral_file/integral_file_cases.h"
#include "tests/support/in_temporary_folder.h"

namespace kalp {
namespace {

using test_support::case_before_reading;
using test_support::computed_case;
using test_support::IntegralCaseShape;
using test_support::read_bytes;
using test_support::write_bytes;
using test_support::write_case_integral_file;

class IntegralFileBounds : public test_support::InTemporaryFolder {};

enum class Outcome { accepted, file_error, case_stop };

struct Bound {
  const char* what;
  IntegralCaseShape shape;
  std::string_view heading;  // the line after it is replaced
  std::string line;
  Outcome outcome;
  std::string message;       // after the file's name, for a refusal
  long written_counter = 6;  // two-electron lines in the file
};

void PrintTo(const Bound& bound, std::ostream* os) { *os << bound.what; }

// A line of the given values padded with blanks to `width` columns.
std::string padded(std::string values, std::size_t width) {
  values.resize(width, ' ');
  return values;
}

std::string with_line_after(const std::string& file, std::string_view heading, const std::string& line) {
  const std::size_t heading_at = file.find(std::string(heading) + "\r\n");
  EXPECT_NE(heading_at, std::string::npos) << heading;
  const std::size_t start = heading_at + heading.size() + 2;
  const std::size_t end = file.find("\r\n", start);
  return file.substr(0, start) + line + file.substr(end);
}

const IntegralCaseShape analytic{"ANL", 'E', 0, 2, 1};
const IntegralCaseShape gaussian{"GSS", 'E', 0, 2, 1};
const IntegralCaseShape sampled{"HAS", 'G', 1, 2, 1};

using namespace integral_file;

const Bound bounds[] = {
    // Status: stage 0 to 4, the counter 0 to the list's 6, the Gaussians 1 up.
    {"stage 4, counter 6", analytic, status_heading, "  4           6  ANL", Outcome::accepted, ""},
    {"stage 5", analytic, status_heading, "  5           6  ANL", Outcome::file_error,
     "LINEA 2: CLASES DE MATRICES NO PREVISTAS (5)"},
    {"stage 0", analytic, status_heading, "  0           0  ANL", Outcome::accepted, ""},
    {"stage -1", analytic, status_heading, " -1           0  ANL", Outcome::file_error,
     "LINEA 2: CLASES DE MATRICES NO PREVISTAS (-1)"},
    {"counter 7", analytic, status_heading, "  4           7  ANL", Outcome::file_error,
     "LINEA 2: NUMERO DE INTEGRALES BIELECTRONICAS FUERA DE LA LISTA DEL CASO (7)"},
    {"counter 0", analytic, status_heading, "  4           0  ANL", Outcome::accepted, "", 0},
    {"counter -1", analytic, status_heading, "  4          -1  ANL", Outcome::file_error,
     "LINEA 2: NUMERO DE INTEGRALES BIELECTRONICAS FUERA DE LA LISTA DEL CASO (-1)"},
    {"one Gaussian", gaussian, status_heading, "  4           6  GSS      1", Outcome::accepted, ""},
    {"no Gaussian", gaussian, status_heading, "  4           6  GSS      0", Outcome::case_stop,
     ", LINEA 2: NUMERO DE GAUSSIANAS NO VALIDO PARA EL METODO GSS: 0"},
    // Columns read as the layout's up to 27, as values beyond.
    {"status widened", analytic, status_heading, padded("  4 6 ANL", status_width + 1), Outcome::accepted, ""},
    {"status widened short", analytic, status_heading, padded("  4 6", status_width + 1), Outcome::file_error,
     "LINEA 2: FALTAN VALORES EN LA LINEA"},
    // Points and seed: the seed a 32-bit integer.
    {"points in columns", sampled, points_and_seed_heading, "   20000    7", Outcome::accepted, ""},
    {"largest seed", sampled, points_and_seed_heading, "  20000 2147483647", Outcome::accepted, ""},
    {"seed beyond", sampled, points_and_seed_heading, "  20000 2147483648", Outcome::file_error,
     "LINEA 4: NUMERO ENTERO FUERA DE RANGO (2147483648)"},
    {"points widened short", sampled, points_and_seed_heading, padded("  20000", points_and_seed_width + 1),
     Outcome::file_error, "LINEA 4: FALTAN VALORES EN LA LINEA"},
    // Vertices: one more than the segments, which are a 32-bit integer.
    {"vertices in columns", sampled, polygon_heading, "            2  100", Outcome::accepted, ""},
    {"most vertices", sampled, polygon_heading, padded("  2 2147483648", vertices_width + 1), Outcome::accepted, ""},
    {"vertices beyond", sampled, polygon_heading, padded("  2 2147483649", vertices_width + 1), Outcome::file_error,
     "LINEA 6: NUMERO ENTERO FUERA DE RANGO (2147483648)"},
    {"vertices widened short", sampled, polygon_heading, padded("  2", vertices_width + 1), Outcome::file_error,
     "LINEA 6: FALTAN VALORES EN LA LINEA"},
    // A pair of lengths: columns up to 20, values beyond.
    {"range in columns", sampled, polygon_range_heading, "   0.12500  12.50000", Outcome::accepted, ""},
    {"range widened", sampled, polygon_range_heading, padded("  0.125 123456789.5", length_pair_width + 1),
     Outcome::accepted, ""},
    {"range widened short", sampled, polygon_range_heading, padded("  0.125", length_pair_width + 1),
     Outcome::file_error, "LINEA 8: FALTAN VALORES EN LA LINEA"},
    {"cut-off widened short", sampled, cutoff_heading, padded("  9.0", length_pair_width + 1), Outcome::file_error,
     "LINEA 22: FALTAN VALORES EN LA LINEA"},
    // Angular codes 0 to 15.
    {"codes 15 and 0", analytic, angular_heading, "  15  0", Outcome::accepted, ""},
    {"code 16", analytic, angular_heading, "  16  0", Outcome::file_error, "LINEA 8: PARTE ANGULAR NO PREVISTA (16)"},
    {"code -1", analytic, angular_heading, "  0  -1", Outcome::file_error, "LINEA 8: PARTE ANGULAR NO PREVISTA (-1)"},
};

class IntegralFileBound : public IntegralFileBounds, public ::testing::WithParamInterface<Bound> {};

TEST_P(IntegralFileBound, IsAcceptedAtTheBoundAndRefusedPastIt) {
  const Bound& bound = GetParam();
  const CaseStorage written = computed_case(bound.shape);
  write_case_integral_file(written, {4, bound.written_counter});
  write_bytes("RESULT/caso.int", with_line_after(read_bytes("RESULT/caso.int"), bound.heading, bound.line));
  CaseStorage storage = case_before_reading(bound.shape);
  IntegralProgress progress;
  const std::string file = "\"RESULT/caso.int\"";
  try {
    read_integral_file(storage, progress);
    EXPECT_EQ(bound.outcome, Outcome::accepted) << "accepted";
  } catch (const FileError& error) {
    EXPECT_EQ(bound.outcome, Outcome::file_error) << error.what();
    EXPECT_EQ(error.what(), "ERROR DE LECTURA EN EL FICHERO " + file + ", " + bound.message);
  } catch (const CaseStop& stop) {
    EXPECT_EQ(bound.outcome, Outcome::case_stop) << stop.what();
    EXPECT_EQ(stop.what(), " CASO 2, FICHERO " + file + bound.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, IntegralFileBound, ::testing::ValuesIn(bounds), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace kalp
