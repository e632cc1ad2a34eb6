// Names with letters beyond ASCII: code page 1252 inside the data file,
// UTF-8 on disk, on the command line and on the console, so that the
// generator, which names the integral file after the data set, finds every
// file the engine writes under the name it gave.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::values_after;
using test_support::write_bytes;

const std::string data_set_utf8 =
    "a\xC3\xB1o \xC3\xB1"
    "and\xC3\xBA 2";  // "año ñandú 2"
const std::string data_set_cp1252 =
    "a\xF1o \xF1"
    "and\xFA 2";
// A name typed at the prompt is its first word.
const std::string word_utf8 =
    "\xC3\xB1"
    "and\xC3\xBA";  // "ñandú"
const std::string word_cp1252 =
    "\xF1"
    "and\xFA";

// Clementi and Roetti's helium, whose published energy is -2.8616799,
// checkpointed into the integral file of the given (code page 1252) name.
std::string helium_lines(const std::string& method, const std::string& integral_file) {
  NumericCase c{method, '0', {}, {"0 0 0 2"}};
  for (const char* exponent : {"1.41714", "2.37682", "4.39628", "6.52699", "7.94252"})
    c.functions.push_back({std::string("0  ") + exponent + "  0", "0 0 0"});
  c.occupations_alpha = c.occupations_beta = "1 0 0 0 0";
  c.coefficients_alpha = c.coefficients_beta = "1 0 0 0 0";
  std::string lines = test_support::numeric_case_lines(c);
  return lines.replace(lines.find("\r\n  num.int\r\n") + 2, 9, "  " + integral_file);
}

double hf_energy(const std::string& summary) { return values_after(summary, "ENERGIA TOTAL (HF) =").at(0); }

// The data file's name given as the argument, or typed at the prompt; the
// generator names the integral file after the data set.
struct NameSource {
  const char* label;
  bool typed;
  std::string name_utf8;
  std::string name_cp1252;
};

TEST(NamesBeyondAscii, AreUtf8OnDiskAndOnTheConsole) {
  const NameSource sources[] = {{"argument", false, data_set_utf8, data_set_cp1252},
                                {"typed", true, word_utf8, word_cp1252}};
  for (const NameSource& source : sources) {
    SCOPED_TRACE(source.label);
    const std::string& name_utf8 = source.name_utf8;
    const std::string& name_cp1252 = source.name_cp1252;
    ScratchFolder folder;
    write_bytes(folder.data(name_utf8 + ".DAT"), helium_lines("ANL", name_cp1252 + ".int"));
    const EngineRun run = source.typed ? folder.run({}, name_utf8 + "\n") : folder.run({name_utf8});
    ASSERT_EQ(run.status, 0) << run.console;
    EXPECT_NE(run.console.find("\n                  " + name_utf8 + ".RES\n"), std::string::npos) << run.console;
    EXPECT_EQ(test_support::names_in(folder.root() / "RESULT"),
              (std::set<std::string>{"1.RES", name_utf8 + ".RES", name_utf8 + ".MIN", name_utf8 + ".int"}));
    const double computed = hf_energy(read_bytes(folder.result(name_utf8 + ".MIN")));
    EXPECT_EQ(computed, -2.8616799);

    write_bytes(folder.data("lee.dat"), helium_lines("LEE", name_cp1252 + ".int"));
    const EngineRun reread = folder.run({"lee"});
    ASSERT_EQ(reread.status, 0) << reread.console;
    EXPECT_EQ(hf_energy(read_bytes(folder.result("lee.MIN"))), computed);
  }
}

// A message names the file as the console shows every name: in UTF-8, once.
TEST(NamesBeyondAscii, MessagesNameTheFileAsTyped) {
  ScratchFolder folder;
  write_bytes(folder.data("lee.dat"), helium_lines("LEE", data_set_cp1252 + ".int"));
  const EngineRun run = folder.run({"lee"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.console.find("NO SE PUEDE ABRIR EL FICHERO \"RESULT/" + data_set_utf8 + ".int\""), std::string::npos)
      << run.console;
}

}  // namespace
}  // namespace kalp
