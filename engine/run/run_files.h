#pragma once
// The files of one run: the data file, the run result file that collects
// every case, the summary file, and the names of the case files.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/text/text_file.h"

namespace kalp {

struct RunFiles {
  std::string name;                     // the data file's name, no extension
  std::filesystem::path result_folder;  // "RESULT" below the current directory
  std::unique_ptr<TextFileReader> data_file;
  std::unique_ptr<TextFileWriter> run_result_file;
  std::unique_ptr<TextFileWriter> summary_file;

  std::string run_result_name() const { return name + ".RES"; }
};

// Refuses names that would leave the data folder or that are all digits (the
// run result file would then be one of the case files): FatalStop. Opens
// "DATOS\<name>.DAT", "RESULT\<name>.RES" and "RESULT\<name>.MIN" below the
// current directory; a missing file or folder is a FileError naming it.
RunFiles open_run_files(const std::string& name);

// "<n>.RES" for case n.
std::string case_file_name(int case_number);
std::filesystem::path case_file_path(const RunFiles& files, int case_number);

// Whether a name in the result folder is one of the files this run writes:
// its run result or summary file, or a case file "<digits>.RES" (whatever
// the case of the letters).
bool is_run_output_name(const RunFiles& files, std::string_view file_name);

// Copies the closed case file to the end of the run result file, each line
// in the width class of its significant length, and flushes it.
void append_case_results(RunFiles& files, const std::filesystem::path& case_file);

// The lengths of the run result and summary files before a case.
struct CaseStart {
  std::uintmax_t run_result_length = 0;
  std::uintmax_t summary_length = 0;
};
CaseStart case_start(const RunFiles& files);
// Cuts both files back to their lengths before the case, so that a case
// whose lines could not all be written leaves no part of itself there.
void remove_unfinished_case(RunFiles& files, const CaseStart& start);

// The width a line of b significant characters takes in the run result file.
std::size_t width_class(std::size_t significant_length);

}  // namespace kalp
