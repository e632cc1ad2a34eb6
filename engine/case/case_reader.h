#pragma once
// Reads one case of the data file into the case storage, in the fixed order
// of its records, and refuses data outside what the engine can compute.
#include <filesystem>

#include "engine/case/case_storage.h"
#include "engine/text/text_file.h"

namespace kalp {

// Reads the records that follow the case's separator line. The integral
// file's path is built below result_folder. Throws FileError for a line that
// cannot be read and FatalStop (naming the case, the record and the value)
// for data the engine cannot handle.
void read_case_data(TextFileReader& data_file, CaseStorage& storage, const std::filesystem::path& result_folder);

}  // namespace kalp
