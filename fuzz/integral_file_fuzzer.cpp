// The integral-file reader on arbitrary bytes, for the cases of real data
// files: the input's first byte picks the case, the rest is its integral
// file. A refusal (FileError, FatalStop) is the reader's answer to a bad or
// foreign file; anything else escaping, a crash or a sanitizer report is a
// fault.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/case/case_reader.h"
#include "engine/common/errors.h"
#include "engine/integral_file/integral_file.h"
#include "engine/text/text_file.h"
#include "fuzz/fuzz_input_file.h"

namespace {

// The cases in the order the seed files' first bytes count them.
const std::vector<kalp::CaseStorage>& case_templates() {
  static const std::vector<kalp::CaseStorage> cases = [] {
    std::vector<kalp::CaseStorage> read;
    for (const char* name : {"tests/fixtures/varios.dat", "examples/helio.dat", "examples/helio_clementi.dat"}) {
      kalp::TextFileReader file(std::filesystem::path(PROJECT_SOURCE_DIR) / name);
      kalp::CaseStorage storage;
      while (file.has_data_left() && !file.only_blank_lines_left()) {
        ++storage.case_number;
        file.read_line();  // separator
        kalp::read_case_data(file, storage, "RESULT");
        read.push_back(storage);
      }
    }
    return read;
  }();
  return cases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<kalp::CaseStorage>& cases = case_templates();
  kalp::CaseStorage storage = cases[data[0] % cases.size()];
  storage.input.integral_file_path = fuzz_support::write_input_file(data + 1, size - 1);
  kalp::IntegralProgress progress;
  try {
    kalp::read_integral_file(storage, progress);
  } catch (const kalp::FileError&) {
  } catch (const kalp::FatalStop&) {
  }
  return 0;
}
