// The data-file reader on arbitrary bytes: cases are read as the case loop
// reads them, until the data run out. A refusal (FileError, FatalStop) is
// the reader's answer to bad data; anything else escaping, a crash or a
// sanitizer report is a fault.
#include <cstdint>

#include "engine/case/case_reader.h"
#include "engine/common/errors.h"
#include "engine/text/text_file.h"
#include "fuzz/fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kalp::TextFileReader file(fuzz_support::write_input_file(data, size));
  kalp::CaseStorage storage;
  try {
    while (file.has_data_left() && !file.only_blank_lines_left()) {
      ++storage.case_number;
      file.read_line();  // separator
      kalp::read_case_data(file, storage, "RESULT");
    }
  } catch (const kalp::FileError&) {
  } catch (const kalp::FatalStop&) {
  }
  return 0;
}
