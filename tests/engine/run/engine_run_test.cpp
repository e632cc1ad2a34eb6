// The kalp program as a user runs it: a data file in DATOS, results in
// RESULT, messages and exit statuses on the console.
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "engine/case/case_storage.h"
#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/ended_process.h"
#include "tests/support/engine_process.h"
#include "tests/support/kept_on_cpus.h"
#include "tests/support/sanitizers.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::write_bytes;

const std::filesystem::path fixtures = std::filesystem::path(PROJECT_SOURCE_DIR) / "tests" / "fixtures";

// The mixed fixture, its typed case's profile started at 0: from 0.5, as
// the generator's tests read it, the profile leaves 8 % of the norm of
// EXP(-R) unsampled, and the engine refuses the case.
std::string mixed_file_sampled_from_zero() {
  std::string data = read_bytes(fixtures / "varios.dat");
  const std::string range = "  0.5         12.0";
  const std::size_t at = data.find(range);
  if (at == std::string::npos) throw std::logic_error("the mixed fixture's polygonal range moved");
  return data.replace(at, range.size(), "  0           12.0");
}

std::string blank_lines(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += "  \n";
  return text;
}

const std::string banner = blank_lines(25) + "       PROGRAMA * KALP AGOSTO 2000*\n" + blank_lines(3) +
                           "     AUTORES: GRUPO DE QUIMICA TEORICA, KALP 2000\n" + blank_lines(15);
const std::string closing_lines = blank_lines(1) + "             ...CALCULOS  CONCLUIDOS.\n" + blank_lines(1) +
                                  "                LOS RESULTADOS GLOBALES SE\n"
                                  "                ENCUENTRAN EN EL FICHERO:\n";

TEST(EngineRun, EmptyDataFileRunsNoCaseAndEndsNormally) {
  ScratchFolder folder;
  write_bytes(folder.data("VACIO.DAT"), "");
  const EngineRun run = folder.run({"vacio"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console, banner + closing_lines + "                  vacio.RES\n \n");
  EXPECT_FALSE(std::filesystem::exists(folder.result("1.RES")));
  EXPECT_EQ(read_bytes(folder.result("vacio.RES")), "");
}

TEST(EngineRun, AsksForTheNameWhenStartedWithoutArgument) {
  ScratchFolder folder;
  write_bytes(folder.data("vacio.dat"), "\r\n\r\n");
  const EngineRun run = folder.run({}, "\n  vacio  \n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console, banner +
                             "  INTRODUCIR EL NOMBRE DEL FICHERO DE DATOS\n"
                             "  ( SIN EXTENSION: EL PROGRAMA AÑADE .DAT )\n" +
                             blank_lines(1) + blank_lines(7) + closing_lines + "                  vacio.RES\n \n");
}

TEST(EngineRun, FailuresEndWithAMessageAndTheirStatus) {
  struct Row {
    std::string label;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string message;
  };
  const std::vector<Row> rows = {
      {"missing data file", {"nada"}, "", 1, "DATOS/nada.DAT"},
      {"end of input at the name prompt", {}, "", 1, "FIN DE LA ENTRADA"},
      {"two arguments", {"a", "b"}, "", 1, "SE ESPERABA UN SOLO ARGUMENTO"},
      {"name leaving its folder", {"../fuera"}, "", 2, "NO PUEDE SALIR DE LA CARPETA DATOS"},
      {"all-digit name", {"12"}, "", 2, "UN NOMBRE SOLO DE CIFRAS"},
      {"empty name", {""}, "", 2, "NOMBRE DE FICHERO DE DATOS NO VALIDO: EL NOMBRE ESTA VACIO"},
      {"a folder for a data file",
       {"C"},
       "",
       1,
       "NO SE PUEDE ABRIR EL FICHERO \"DATOS/C.DAT\": es una carpeta, no un fichero"},
  };
  for (const Row& row : rows) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.data("C.DAT"));
    const EngineRun run = folder.run(row.arguments, row.input);
    EXPECT_EQ(run.status, row.status) << row.label << "\n" << run.console;
    EXPECT_NE(run.console.find(row.message), std::string::npos) << row.label << "\n" << run.console;
  }
}

// A second run in the folder of a run in progress stops at once, before it
// writes anything, with status 1; the folder is free again once the first
// run ends, by its own end or killed. The first waits at the name prompt.
TEST(EngineRun, OneRunAtATimeInAFolder) {
  for (const bool killed : {true, false}) {
    ScratchFolder folder;
    write_bytes(folder.data("helio.dat"),
                read_bytes(std::filesystem::path(PROJECT_SOURCE_DIR) / "examples" / "helio.dat"));
    ScratchFolder::LiveRun first = folder.start_live({});
    ASSERT_TRUE(first.read_until("INTRODUCIR EL NOMBRE DEL FICHERO DE DATOS")) << first.console;

    const EngineRun second = folder.run({"helio"});
    EXPECT_EQ(second.status, 1) << second.console;
    EXPECT_EQ(second.console, " YA SE ESTA EJECUTANDO OTRO CALCULO EN LA CARPETA \"" +
                                  std::filesystem::canonical(folder.root()).string() +
                                  "\": DOS CALCULOS EN UNA CARPETA ESCRIBIRIAN LOS MISMOS FICHEROS DE RESULTADOS\n");
    EXPECT_TRUE(test_support::names_in(folder.root() / "RESULT").empty());

    if (killed) {
      ::kill(first.pid, SIGKILL);
    } else {
      ASSERT_EQ(::write(first.input, "helio\n", 6), 6);
    }
    const EngineRun ended = first.finish();
    EXPECT_EQ(ended.status, killed ? -1 : 0) << ended.console;
    const EngineRun third = folder.run({"helio"});
    EXPECT_EQ(third.status, 0) << killed << "\n" << third.console;
  }
}

// A KALP_THREADS that holds no count is named on the console with the
// count used instead: the CPUs the run may use, here the one it is kept on.
TEST(EngineRun, AThreadSettingThatIsNoCountIsNamed) {
  const test_support::KeptOnCpus one_cpu(test_support::this_cpu());
  struct Row {
    const char* setting;
    bool named;
  };
  for (const Row row : {Row{"dos", true}, Row{"0", true}, Row{"-3", true}, Row{"4x", true}, Row{"", true},
                        Row{"99999999999", true}, Row{"3", false}}) {
    ::setenv("KALP_THREADS", row.setting, 1);
    ScratchFolder folder;
    write_bytes(folder.data("vacio.dat"), "");
    const EngineRun run = folder.run({"vacio"});
    EXPECT_EQ(run.status, 0);
    const std::string line =
        " KALP_THREADS=\"" + std::string(row.setting) + "\" NO ES UN NUMERO DE HILOS; HILOS QUE SE USAN: 1\n";
    EXPECT_EQ(test_support::count_of(run.console, line), row.named ? 1u : 0u) << row.setting << "\n" << run.console;
    EXPECT_EQ(test_support::count_of(run.console, "KALP_THREADS"), row.named ? 1u : 0u) << row.setting;
  }
  ::unsetenv("KALP_THREADS");
}

TEST(EngineRun, MissingResultFolderIsReportedByName) {
  ScratchFolder folder;
  std::filesystem::remove(folder.root() / "RESULT");
  write_bytes(folder.data("caso.dat"), "");
  const EngineRun run = folder.run({"caso"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.console.find("RESULT/caso.RES"), std::string::npos) << run.console;
  EXPECT_FALSE(std::filesystem::exists(folder.root() / "RESULT"));
}

TEST(EngineRun, BlankLinesAfterTheLastCaseEndTheRunNormally) {
  ScratchFolder folder;
  write_bytes(folder.data("blancos.dat"), "\r\n   \r\n\r\n");
  const EngineRun run = folder.run({"blancos"});
  EXPECT_EQ(run.status, 0) << run.console;
}

// Bad case data: a clear message, the documented status, and the case file
// of the failing case never reaches the run result file.
TEST(EngineRun, BadCaseDataStopsWithAClearMessage) {
  const std::string good = read_bytes(fixtures / "varios.dat");
  const std::string first_case = good.substr(0, good.find("\r\n\r\n") + 2);
  struct Row {
    std::string label;
    std::string data;
    int status;
    std::string message;
  };
  std::string letters = first_case;
  letters.replace(letters.find("           1           1 "), 25, "           1         uno ");
  std::string too_large = first_case;
  too_large.replace(too_large.find("           1           1 "), 25, "           1       50000 ");
  std::string beyond_counting = first_case;
  beyond_counting.replace(beyond_counting.find("           1           1 "), 25, "           1      100000 ");
  const auto with_integral_file = [&](const std::string& name) {
    std::string data = first_case;
    return data.replace(data.find("  caso1.int"), 11, "  " + name);
  };
  std::string cr_only = first_case;
  for (std::size_t at; (at = cr_only.find("\r\n")) != std::string::npos;) cr_only.erase(at + 1, 1);
  std::string bad_code = first_case;
  bad_code.replace(bad_code.find("     0     "), 11, "     17    ");
  const std::vector<Row> rows = {
      {"truncated case", first_case.substr(0, first_case.size() / 2), 1, "FIN DEL FICHERO"},
      {"letters where a number belongs", letters, 1, "LINEA 9"},
      {"lines ended by CR alone", cr_only, 1,
       "ERROR DE LECTURA EN EL FICHERO \"DATOS/mal.dat\", LINEA 1: LAS LINEAS NO TERMINAN EN CR LF NI EN LF"},
      {"angular code out of range", bad_code, 2, "PARTE ANGULAR NO PREVISTA"},
      {"integral file on a drive", with_integral_file("C:X.INT"), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES NO PUEDE LLEVAR \":\" (C:X.INT)"},
      {"integral file in a stream", with_integral_file("x.int:s"), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES NO PUEDE LLEVAR \":\" (x.int:s)"},
      {"integral file with a NUL byte", with_integral_file(std::string("x\0y.int", 7)), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES LLEVA UN CARACTER DE CONTROL (x?y.int)"},
      {"integral file with an escape", with_integral_file("x\x1B[2J.int"), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES LLEVA UN CARACTER DE CONTROL (x?[2J.int)"},
      {"integral file above its folder", with_integral_file("../x.int"), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES NO PUEDE SALIR DE SU CARPETA (../x.int)"},
      {"integral file in a subfolder", with_integral_file("sub\\x.int"), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES NO PUEDE SALIR DE SU CARPETA (sub\\x.int)"},
      {"integral file named as a temporary", with_integral_file("caso1.int.4242.0.tmp"), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES TIENE LA FORMA DE LOS FICHEROS TEMPORALES DEL PROGRAMA "
       "(caso1.int.4242.0.tmp)"},
      {"integral file named as a temporary in capitals", with_integral_file("X.1.22.TMP"), 2,
       "EL NOMBRE DEL FICHERO DE INTEGRALES TIENE LA FORMA DE LOS FICHEROS TEMPORALES DEL PROGRAMA (X.1.22.TMP)"},
      {"integral file over the run result", with_integral_file("MAL.res"), 2,
       "EL FICHERO DE INTEGRALES \"MAL.res\" SUSTITUIRIA UN FICHERO DE RESULTADOS"},
      {"integral file over the summary", with_integral_file("mal.min"), 2, "SUSTITUIRIA UN FICHERO DE RESULTADOS"},
      {"integral file over a case file", with_integral_file("7.Res"), 2, "SUSTITUIRIA UN FICHERO DE RESULTADOS"},
      {"more functions than memory", too_large, 2, "NO HAY MEMORIA SUFICIENTE"},
      {"more integrals than 64 bits count", beyond_counting, 2, "NO HAY MEMORIA SUFICIENTE"},
  };
  for (const Row& row : rows) {
    ScratchFolder folder;
    write_bytes(folder.data("mal.dat"), row.data);
    const EngineRun run = folder.run({"mal"});
    EXPECT_EQ(run.status, row.status) << row.label << "\n" << run.console;
    EXPECT_NE(run.console.find(row.message), std::string::npos) << row.label << "\n" << run.console;
    EXPECT_EQ(read_bytes(folder.result("mal.RES")), "") << row.label;
  }
}

// Sampling profiles of more vertices than memory holds: refused before they
// are asked for where the machine is too small for them, and caught when the
// request fails (here at the 2 GiB the run is given); never a crash.
TEST(EngineRun, PolygonalBeyondMemoryStopsNamingIt) {
  if (test_support::address_sanitizer) GTEST_SKIP() << "the sanitizer's shadow memory needs more than the limit";
  const std::string cases = mixed_file_sampled_from_zero();
  const std::size_t generic = cases.find("  HAM  0  HF");
  const std::string generic_case =
      cases.substr(cases.rfind("\r\n\r\n", generic) + 2,
                   cases.find("\r\n\r\n", generic) + 2 - cases.rfind("\r\n\r\n", generic) - 2);
  const std::string vertices = "12.0           11 ";
  ASSERT_NE(generic_case.find(vertices), std::string::npos);
  for (const std::string count : {"2147483647", "300000000"}) {
    std::string data = generic_case;
    data.replace(data.find(vertices), vertices.size(), "12.0           " + count + " ");
    ScratchFolder folder;
    write_bytes(folder.data("poligonal.dat"), data);
    const EngineRun run = folder.run_with_memory_limit({"poligonal"}, rlim_t{2} << 30);
    EXPECT_EQ(run.status, 2) << count << "\n" << run.console;
    EXPECT_NE(run.console.find(" NO HAY MEMORIA SUFICIENTE PARA LAS POLIGONALES DE " + count + " VERTICES\n"),
              std::string::npos)
        << run.console;
  }
}

// A nucleus count is checked against the machine's memory before anything
// is asked for, and its records take memory only as their lines are read:
// a count the file does not hold ends at the line where the nuclei stop,
// not in memory it would have filled first (4 GB here, beyond the limit).
TEST(EngineRun, NucleusCountsAreCheckedBeforeMemoryIsTouched) {
  if (test_support::address_sanitizer) GTEST_SKIP() << "the sanitizer's shadow memory needs more than the limit";
  const std::string helium = test_support::numeric_case_lines(test_support::helium_case("GSS", 2, 0));
  const auto with_nuclei = [&](const std::string& count) {
    std::string data = helium;
    return data.replace(data.find("  1  2\r\n"), 6, "  " + count + "  2");
  };
  ScratchFolder folder;
  write_bytes(folder.data("nucleos.dat"), with_nuclei("100000000"));
  const EngineRun run = folder.run_with_memory_limit({"nucleos"}, rlim_t{1} << 30);
  EXPECT_EQ(run.status, 1) << run.console;
  EXPECT_NE(run.console.find("LINEA 25: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"COEFICIENTES\""), std::string::npos)
      << run.console;

  const double needed = 2147483647.0 * sizeof(NucleusRecord);
  if (static_cast<double>(::sysconf(_SC_PHYS_PAGES)) * static_cast<double>(::sysconf(_SC_PAGESIZE)) >= needed)
    GTEST_SKIP() << "this machine holds the largest nucleus count";
  write_bytes(folder.data("nucleos.dat"), with_nuclei("2147483647"));
  const EngineRun refused = folder.run({"nucleos"});
  EXPECT_EQ(refused.status, 2) << refused.console;
  EXPECT_NE(refused.console.find("\n  CASO 1: NO HAY MEMORIA SUFICIENTE PARA 2147483647 NUCLEOS\n"), std::string::npos)
      << refused.console;
}

// The generator's console window may be closed while the engine runs: the
// engine must finish the case and its files, not die of a broken pipe.
TEST(EngineRun, ClosedConsoleLosesOnlyTheConsoleLines) {
  ScratchFolder folder;
  write_bytes(folder.data("HELIO.DAT"),
              read_bytes(std::filesystem::path(PROJECT_SOURCE_DIR) / "examples" / "helio.dat"));
  const EngineRun run = folder.run_with_closed_console({"helio"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(read_bytes(folder.result("helio.MIN")).find("ENERGIA TOTAL"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder.result("1.RES")));
}

// A run killed while it wrote a checkpoint leaves the temporary beside the
// integral file; the next run that writes that file removes it, and only it.
TEST(EngineRun, RemovesTheTemporariesThatEndedRunsLeftOfItsIntegralFile) {
  ScratchFolder folder;
  write_bytes(folder.data("helio.dat"),
              read_bytes(std::filesystem::path(PROJECT_SOURCE_DIR) / "examples" / "helio.dat"));
  const std::string ended = std::to_string(test_support::id_of_an_ended_process());
  const std::string abandoned = "helio.int." + ended + ".0.tmp";
  const std::string running = "helio.int." + std::to_string(::getpid()) + ".0.tmp";
  const std::string other_file = "otro.int." + ended + ".0.tmp";
  for (const std::string& name : {abandoned, running, other_file}) write_bytes(folder.result(name), "checkpoint");
  const EngineRun run = folder.run({"helio"});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::set<std::string> names = test_support::names_in(folder.root() / "RESULT");
  EXPECT_EQ(names.count(abandoned), 0u);
  EXPECT_EQ(names.count(running), 1u) << "a running process's temporary stays";
  EXPECT_EQ(names.count(other_file), 1u) << "another file's temporary stays";
  EXPECT_EQ(names.count("helio.int"), 1u);
}

// The mixed fixture holds an analytic atom, a Gaussian single integral, a
// sampled case and an unrestricted one: every method runs to its end.
TEST(EngineRun, EveryCaseOfTheMixedFileRunsToItsEnd) {
  ScratchFolder folder;
  write_bytes(folder.data("varios.dat"), mixed_file_sampled_from_zero());
  const EngineRun run = folder.run({"varios"});
  EXPECT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("varios.MIN"));
  for (const char* heading : {"CASO:  1", "CASO:  2", "CASO:  3", "CASO:  4"})
    EXPECT_NE(summary.find(heading), std::string::npos) << heading;
  // H2 in STO-3G at 1.4 bohr: <1|T|2> = 0.2365 (Szabo and Ostlund).
  EXPECT_NE(summary.find("< 1| 2>    VALOR=  0.23645"), std::string::npos) << summary;
  EXPECT_TRUE(std::filesystem::exists(folder.result("4.RES")));
}

}  // namespace
}  // namespace kalp
