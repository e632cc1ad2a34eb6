// "LEE" runs on integral files that no run wrote as they stand: the stage a
// file's status line gives decides what the file holds, and a file out of
// shape stops the run with status 1 instead of an energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/integral_file_cut.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::clementi_roetti_helium;
using test_support::crlf_lines;
using test_support::EngineRun;
using test_support::numeric_case_lines;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::timings_masked;
using test_support::values_after;
using test_support::write_bytes;

// Helium in two 1s functions, with points enough that each sampling method
// comes within a few millihartree of the exact integrals' energy,
// two_function_helium_energy (tools/reference/atomic_scf_reference.py,
// helium_two_s).
NumericCase two_function_helium(const std::string& method) {
  NumericCase c{method, '0', {{"0  1.45  0", "0 0 0"}, {"0  2.91  0", "0 0 0"}}, {"0 0 0 2"}};
  c.occupations_alpha = c.occupations_beta = "1 0";
  c.coefficients_alpha = c.coefficients_beta = "1 0";
  c.points = 20000;
  return c;
}
constexpr double two_function_helium_energy = -2.8616695;

struct EditedFileCase {
  const char* name;
  NumericCase computed;
  double expected_energy;  // of the basis with exact integrals
  double tolerance;        // of the method on it
};

void PrintTo(const EditedFileCase& c, std::ostream* out) { *out << c.name; }

// A finished run's file with its status line turned from stage 4 to 3 and
// its two-electron block cut, the counter left at the whole list: the file
// holds no two-electron integral, so "LEE" computes them all again, and the
// run ends with the energies and the file of the run that wrote it. Skipping
// serials up to the counter left them zero: helium sampled by "HAS" came
// out near -3.96 instead of -2.86.
class StageThreeFileWithACounter : public ::testing::TestWithParam<EditedFileCase> {};

TEST_P(StageThreeFileWithACounter, ResumesToTheEnergiesOfTheRunThatWroteIt) {
  const EditedFileCase& c = GetParam();
  ScratchFolder folder;
  write_bytes(folder.data("num.dat"), numeric_case_lines(c.computed));
  const EngineRun uninterrupted = folder.run({"num"});
  ASSERT_EQ(uninterrupted.status, 0) << uninterrupted.console;
  const std::string summary = read_bytes(folder.result("num.MIN"));
  const std::string complete = read_bytes(folder.result("num.int"));
  const std::string status = crlf_lines(complete).at(1);
  ASSERT_TRUE(status.starts_with("  4 ")) << status;

  write_bytes(folder.result("num.int"), test_support::stage_three_keeping_the_counter(complete));
  NumericCase resumed = c.computed;
  resumed.method = "LEE";
  write_bytes(folder.data("lee.dat"), numeric_case_lines(resumed));
  const EngineRun run = folder.run({"lee"});
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(timings_masked(read_bytes(folder.result("lee.MIN"))), timings_masked(summary));
  EXPECT_EQ(read_bytes(folder.result("num.int")), complete) << "the file is whole again";
  EXPECT_NEAR(values_after(read_bytes(folder.result("lee.MIN")), "ENERGIA TOTAL (HF) =").at(0), c.expected_energy,
              c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, StageThreeFileWithACounter,
    // The analytic energy as published, to its last digit; six Gaussians a
    // function miss a millihartree.
    ::testing::Values(EditedFileCase{"analytic", clementi_roetti_helium("ANL"),
                                     test_support::clementi_roetti_helium_energy, 0.0},
                      EditedFileCase{"gaussian", two_function_helium("GSS"), two_function_helium_energy, 1e-3},
                      EditedFileCase{"haselgrove", two_function_helium("HAS"), two_function_helium_energy, 1e-2},
                      EditedFileCase{"halton", two_function_helium("HAL"), two_function_helium_energy, 1e-2},
                      EditedFileCase{"hammersley", two_function_helium("HAM"), two_function_helium_energy, 1e-2},
                      EditedFileCase{"random", two_function_helium("RND"), two_function_helium_energy, 1e-2}),
    [](const auto& info) { return std::string(info.param.name); });

// A finished analytic file of five functions edited by hand: the run stops
// with status 1 and the file layer's report of the line, and no case
// reaches the results.
TEST(DamagedIntegralFile, StopsWithStatusOneNamingTheFileAndTheLine) {
  ScratchFolder written;
  write_bytes(written.data("num.dat"), numeric_case_lines(clementi_roetti_helium("ANL")));
  ASSERT_EQ(written.run({"num"}).status, 0);
  const std::string complete = read_bytes(written.result("num.int"));
  const auto line_of = [&](const std::string& start) {
    const std::vector<std::string> lines = crlf_lines(complete);
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (lines[k].starts_with(start)) return std::to_string(k + 1);
    return std::string("none");
  };
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = complete;
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string where = "ERROR DE LECTURA EN EL FICHERO \"RESULT/num.int\", LINEA ";
  // Line numbers of the two-electron block, counted from 1 like the file's.
  const std::vector<std::string> lines = crlf_lines(complete);
  const std::size_t first_serial_line =
      static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "  INTEGRALES BIELECTRONICAS") - lines.begin()) +
      2;
  const auto serial_line = [&](std::size_t serial) { return first_serial_line + serial - 1; };
  const auto with_lines = [&](std::vector<std::pair<std::size_t, std::string>> changes) {
    std::vector<std::string> edited = lines;
    for (const auto& [number, text] : changes) edited.at(number - 1) = text;
    return test_support::crlf_text(edited);
  };
  const std::string third_line = lines.at(serial_line(3) - 1);
  const std::string fourth_line = lines.at(serial_line(4) - 1);
  ASSERT_TRUE(third_line.starts_with(" 1 2 1 2  0.") && third_line.ends_with("    ")) << "fixed form: " << third_line;
  const std::string indices_of_3 =
      ": COLUMNAS 1-8: SE ESPERABA \" 1 2 1 2\" (LOS INDICES DE LA INTEGRAL 3) Y SE ENCONTRO ";
  const std::string blank_value = ": COLUMNAS 11-28: SE ESPERABA UN NUMERO REAL Y ESTAN EN BLANCO";
  // The overlap block's rows, 1 to 5, and the normalisation list.
  const std::size_t first_overlap_line = static_cast<std::size_t>(std::stoul(line_of("   MATRIZ DE SOLAPAMIENTO"))) + 1;
  const auto overlap_row = [&](std::size_t i) { return lines.at(first_overlap_line + i - 2); };
  const std::size_t normalisation_line = static_cast<std::size_t>(std::stoul(line_of("  CTES DE NORMALIZACION"))) + 1;
  const struct {
    const char* label;
    std::string text;
    std::string message;
  } rows[] = {
      {"an index spelt as a huge real", replaced("\r\n 1 2 4 5  ", "\r\n 1 2 1e309 5  "),
       where + line_of(" 1 2 4 5 ") + ": COLUMNAS 7-8: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"e3\""},
      {"letters for an index", replaced("\r\n 1 2 4 5  ", "\r\n 1 2 x 5  "),
       where + line_of(" 1 2 4 5 ") + ": COLUMNAS 5-6: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"x\""},
      {"the reading method as the file's", replaced("  4         120  ANL", "  4         120  LEE"),
       where + "2: METODO DE INTEGRACION NO PREVISTO EN UN FICHERO DE INTEGRALES (LEE)"},
      {"a blank line for an integral", with_lines({{serial_line(3), ""}}),
       where + std::to_string(serial_line(3)) + indices_of_3 + "\"\""},
      {"two lines swapped", with_lines({{serial_line(3), fourth_line}, {serial_line(4), third_line}}),
       where + std::to_string(serial_line(3)) + indices_of_3 + "\" 1 1 2 2\""},
      {"a blank value field", with_lines({{serial_line(3), third_line.substr(0, 10) + std::string(18, ' ')}}),
       where + std::to_string(serial_line(3)) + blank_value},
      {"a line cut after its indices", with_lines({{serial_line(3), " 1 2 1 2"}}),
       where + std::to_string(serial_line(3)) + blank_value},
      {"a value moved right",
       with_lines({{serial_line(3), third_line.substr(0, 10) + "     " + third_line.substr(10)}}),
       where + std::to_string(serial_line(3)) + ": COLUMNA 29: SE ESPERABAN BLANCOS Y SE ENCONTRO \"" +
           third_line.substr(23, 1) + "\""},

      // Once read as a shorter number: helium ended at -622.98.
      {"a value cut inside its field", with_lines({{serial_line(3), third_line.substr(0, 13)}}),
       where + std::to_string(serial_line(3)) +
           ": COLUMNAS 11-28: SE ESPERABA UN NUMERO REAL DE 12 CIFRAS QUE LLENE EL CAMPO Y SE ENCONTRO \"" +
           third_line.substr(10, 3) + "\""},
      // Each element is read twice, once from each triangle; the second
      // reading used to be kept whatever the first.
      {"two overlap rows swapped",
       with_lines({{first_overlap_line + 1, overlap_row(3)}, {first_overlap_line + 2, overlap_row(2)}}),
       where + std::to_string(first_overlap_line + 1) + ": EL ELEMENTO (2,1)"},
      {"a blank typed inside a number",
       with_lines({{first_overlap_line, std::string(overlap_row(1)).insert(overlap_row(1).find(' ', 1) + 4, " ")}}),
       where + std::to_string(first_overlap_line) + ": SOBRAN VALORES EN LA LINEA ("},
      {"a value typed over in one triangle",
       with_lines({{first_overlap_line + 4, " 0.5" + overlap_row(5).substr(overlap_row(5).find(' ', 1))}}),
       where + std::to_string(first_overlap_line + 4) + ": EL ELEMENTO (5,1), 0.5, NO COINCIDE CON EL (1,5), "},
      {"a row one value short",
       with_lines({{first_overlap_line + 1, overlap_row(2).substr(0, overlap_row(2).rfind(' '))}}),
       where + std::to_string(first_overlap_line + 2) + ": SOBRAN VALORES EN LA LINEA ("},
      {"a value more in the normalisation list",
       with_lines({{normalisation_line, lines.at(normalisation_line - 1) + " 7"}}),
       where + std::to_string(normalisation_line) + ": SOBRAN VALORES EN LA LINEA (7)"},
  };
  for (const auto& row : rows) {
    ScratchFolder folder;
    write_bytes(folder.result("num.int"), row.text);
    write_bytes(folder.data("lee.dat"), numeric_case_lines(clementi_roetti_helium("LEE")));
    const EngineRun run = folder.run({"lee"});
    EXPECT_EQ(run.status, 1) << row.label << "\n" << run.console;
    EXPECT_NE(run.console.find(row.message), std::string::npos) << row.label << "\n" << run.console;
    EXPECT_EQ(run.console.find("NO DISPONIBLE"), std::string::npos) << row.label;
    EXPECT_EQ(read_bytes(folder.result("lee.RES")), "") << row.label;
  }
}

// A stored overlap matrix that no basis can have (an eigenvalue far below
// zero) once only asked whether to go on, and at the end of input the run
// went on to energies below the exact ones with status 0. The case now ends
// with the warning and the reason, status 2, without a question; nothing
// of it reaches the results. The Gaussian method computes the overlap again
// from the file's data, and stops the case before the SCF on the first
// element that differs.
TEST(DamagedIntegralFile, AnOverlapNoBasisCanHaveEndsTheCaseWithStatusTwo) {
  const auto blank_separated = [](const std::string& line) {
    std::vector<std::string> values;
    std::istringstream in(line);
    for (std::string value; in >> value;) values.push_back(value);
    return values;
  };
  const struct {
    const char* method;
    std::vector<std::string> console_lines;
  } methods[] = {
      {"GSS", {" CASO 1: EL FICHERO DE INTEGRALES \"RESULT/num.int\" NO CONCUERDA CON SUS DATOS: EL ELEMENTO ("}},
      {"HAS",
       {" ATENCION: LA MATRIZ DE SOLAPAMIENTO\n TIENE VALORES PROPIOS NEGATIVOS\n",
        " CASO 1: LA MATRIZ DE SOLAPAMIENTO TIENE EL VALOR PROPIO -",
        ": EL FICHERO DE INTEGRALES ESTA DA\u00d1ADO O LAS INTEGRALES NO SON BASTANTE PRECISAS\n"}},
  };
  for (const auto& [method, console_lines] : methods) {
    ScratchFolder written;
    write_bytes(written.data("num.dat"), numeric_case_lines(two_function_helium(method)));
    ASSERT_EQ(written.run({"num"}).status, 0);
    const std::vector<std::string> lines = crlf_lines(read_bytes(written.result("num.int")));
    const std::size_t first_row =
        static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "   MATRIZ DE SOLAPAMIENTO ") - lines.begin()) +
        1;
    const std::vector<std::string> row1 = blank_separated(lines.at(first_row));
    const std::vector<std::string> row2 = blank_separated(lines.at(first_row + 1));
    ASSERT_EQ(row1.size(), 2u);
    ASSERT_EQ(row2.size(), 2u);
    const struct {
      const char* label;
      std::string row1, row2;
    } edits[] = {
        {"a negative diagonal element", " -" + row1[0] + " " + row1[1], " " + row2[0] + " " + row2[1]},
        {"an overlap beyond 1", " " + row1[0] + " 1.5", " 1.5 " + row2[1]},
    };
    for (const auto& edit : edits) {
      std::vector<std::string> edited = lines;
      edited.at(first_row) = edit.row1;
      edited.at(first_row + 1) = edit.row2;
      ScratchFolder folder;
      write_bytes(folder.result("num.int"), test_support::crlf_text(edited));
      NumericCase lee = two_function_helium(method);
      lee.method = "LEE";
      write_bytes(folder.data("lee.dat"), numeric_case_lines(lee));
      const EngineRun run = folder.run({"lee"}, "S\nS\n");
      EXPECT_EQ(run.status, 2) << method << " " << edit.label << "\n" << run.console;
      for (const std::string& line : console_lines)
        EXPECT_NE(run.console.find(line), std::string::npos) << method << " " << edit.label << "\n" << run.console;
      EXPECT_EQ(run.console.find("CONTINUAR EL CALCULO"), std::string::npos) << run.console;
      EXPECT_EQ(read_bytes(folder.result("lee.RES")), "") << method << " " << edit.label;
    }
  }
}

// Where "LEE" computes again what the file stores (the one-electron
// integrals and constants of either method), a file whose data were edited
// once mixed the computed values with its stored integrals: helium's
// exponent changed from 2.9 to 1.5 gave E = -2.7924948 and an MP2 energy of
// -3.32, status 0, and a Gaussian nucleus moved gave the old electronic
// energy plus the new nuclear repulsion. The case now ends with status 2
// naming the file and the first value that differs. The file's own values,
// or values rounded to 12 digits, are accepted.
TEST(DamagedIntegralFile, DataThatDoNotGiveTheStoredValuesEndTheCaseWithStatusTwo) {
  // A heading the file lacks throws from at() rather than editing past the end.
  const auto row_after = [](const std::vector<std::string>& lines, const std::string& heading) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), heading) - lines.begin()) + 1;
  };
  const auto line_after = [=](std::vector<std::string>& lines, const std::string& heading) -> std::string& {
    return lines.at(row_after(lines, heading));
  };
  const auto first_value_after = [&](const std::string& heading) {
    return [=](std::vector<std::string>& lines, const std::string& value) {
      std::string& line = line_after(lines, heading);
      line = " " + value + line.substr(line.find(' ', 1));
    };
  };
  const auto whole_line_after = [&](const std::string& heading) {
    return [=](std::vector<std::string>& lines, const std::string& value) { line_after(lines, heading) = value; };
  };
  const auto exponent = [](std::vector<std::string>& lines, const std::string& value) {
    for (std::string& line : lines)
      if (line.starts_with(" 0.0 1.45 0.0 ")) line.replace(5, 4, value);
  };
  // Every value of the matrix, both triangles alike.
  const auto to_twelve_digits = [=](const std::string& heading) {
    return [=](std::vector<std::string>& lines, const std::string&) {
      const std::size_t first_row = row_after(lines, heading);
      std::size_t rows = 0;
      std::istringstream first(lines.at(first_row));
      for (double value; first >> value;) ++rows;
      for (std::size_t row = first_row; row != first_row + rows; ++row) {
        std::string& line = lines.at(row);
        std::istringstream written(line);
        std::ostringstream rounded;
        rounded << std::setprecision(12);
        for (double value; written >> value;) rounded << " " << value;
        EXPECT_NE(rounded.str(), line) << "values of more than 12 digits";
        line = rounded.str();
      }
    };
  };
  const std::string attraction = "   MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL:";
  const std::string file = " CASO 1: EL FICHERO DE INTEGRALES \"RESULT/num.int\" NO CONCUERDA CON SUS DATOS: ";
  const struct {
    const char* method;
    const char* label;
    std::function<void(std::vector<std::string>&, const std::string&)> edit;
    std::string value;
    std::string message;  // "" when the file is accepted
  } rows[] = {
      {"ANL", "an exponent", exponent, "1.5", file + "EL ELEMENTO (2,1) DE LA MATRIZ DE SOLAPAMIENTO ES 0."},
      {"ANL", "a kinetic integral", first_value_after("   MATRIZ DE INTEGRALES DE ENERGIA CINETICA:"), "9.0",
       file + "EL ELEMENTO (1,1) DE LA MATRIZ DE INTEGRALES DE ENERGIA CINETICA ES 9.0 EN EL FICHERO Y 1.0512"},
      {"ANL", "a dipole integral", first_value_after("   MATRIZ DE INTEGRALES DE MOMENTO Z:"), "0.25",
       file + "EL ELEMENTO (1,1) DE LA MATRIZ DE INTEGRALES DE MOMENTO Z ES 0.25 EN EL FICHERO Y 0.0 CALCULADO"},
      {"ANL", "a constant", first_value_after("  CTES DE NORMALIZACION ESTIMADAS (TOTALES)"), "0.5",
       file + "LA CONSTANTE DE NORMALIZACION DE LA FUNCION 1 ES 0.5 EN EL FICHERO Y "},
      {"GSS", "an exponent", exponent, "1.5", file + "LA CONSTANTE DE NORMALIZACION DE LA FUNCION 1 ES "},
      {"GSS", "a constant", first_value_after("  CTES DE NORMALIZACION ESTIMADAS (TOTALES)"), "0.5",
       file + "LA CONSTANTE DE NORMALIZACION DE LA FUNCION 1 ES 0.5 EN EL FICHERO Y "},
      {"GSS", "a nucleus moved", whole_line_after("  POSICIONES Y CARGAS NUCLEARES  "), " 0.0 0.0 0.5 2.0",
       file + "EL ELEMENTO (1,1) DE LA MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL ES -"},
      {"GSS", "a function centre moved", whole_line_after("  CENTROS DE LAS FUNCIONES DE BASE "), " 0.0 0.0 0.5",
       file + "EL ELEMENTO (2,1) DE LA MATRIZ DE SOLAPAMIENTO ES 0."},
      {"GSS", "an attraction integral", first_value_after(attraction), "-9.0",
       file + "EL ELEMENTO (1,1) DE LA MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL ES -9.0 EN EL FICHERO Y -"},
      {"GSS", "the file as written", [](std::vector<std::string>&, const std::string&) {}, "", ""},
      {"GSS", "an attraction integral to 12 digits", to_twelve_digits(attraction), "", ""},
      {"ANL", "an attraction integral to 12 digits", to_twelve_digits(attraction), "", ""},
  };
  for (const auto& row : rows) {
    ScratchFolder folder;
    write_bytes(folder.data("num.dat"), numeric_case_lines(two_function_helium(row.method)));
    ASSERT_EQ(folder.run({"num"}).status, 0);
    const double energy = values_after(read_bytes(folder.result("num.MIN")), "ENERGIA TOTAL (HF) =").at(0);
    std::vector<std::string> lines = crlf_lines(read_bytes(folder.result("num.int")));
    const std::string unedited = test_support::crlf_text(lines);
    row.edit(lines, row.value);
    if (!row.value.empty()) {
      ASSERT_NE(test_support::crlf_text(lines), unedited) << row.method << " " << row.label;
    }
    write_bytes(folder.result("num.int"), test_support::crlf_text(lines));
    NumericCase lee = two_function_helium(row.method);
    lee.method = "LEE";
    write_bytes(folder.data("lee.dat"), numeric_case_lines(lee));
    const EngineRun run = folder.run({"lee"});
    if (row.message.empty()) {
      EXPECT_EQ(run.status, 0) << row.method << " " << row.label << "\n" << run.console;
      if (run.status == 0) {
        EXPECT_NEAR(values_after(read_bytes(folder.result("lee.MIN")), "ENERGIA TOTAL (HF) =").at(0), energy, 1e-10)
            << row.method << " " << row.label;
      }
      continue;
    }
    EXPECT_EQ(run.status, 2) << row.method << " " << row.label << "\n" << run.console;
    EXPECT_NE(run.console.find("\n " + row.message), std::string::npos) << row.method << " " << row.label << "\n"
                                                                        << run.console;
    EXPECT_EQ(read_bytes(folder.result("lee.RES")), "") << row.method << " " << row.label;
  }
}

}  // namespace
}  // namespace kalp
