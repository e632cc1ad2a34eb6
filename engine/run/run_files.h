#pragma once
// The files of one run: the data file, the run result file that collects
// every case, the summary file, and the names of the case files.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/text/text_file.h"

namespace kalp {

struct RunFiles {
  std::string name;                     // the data file's name, no extension
  std::filesystem::path result_folder;  // "RESULT" below the current directory
  std::unique_ptr<TextFileReader> data_file;
  std::filesystem::path run_result_path;
  std::filesystem::path summary_path;

  std::string run_result_name() const { return name + ".RES"; }
};

// Refuses names that would leave the data folder or that are all digits (the
// run result file would then be one of the case files): FatalStop. Opens
// "DATOS\<name>.DAT" below the current directory and replaces
// "RESULT\<name>.RES" and "RESULT\<name>.MIN" with empty files; a missing
// file or folder is a FileError naming it.
RunFiles open_run_files(const std::string& name);

// "<n>.RES" for case n.
std::string case_file_name(int case_number);
std::filesystem::path case_file_path(const RunFiles& files, int case_number);

// Whether a name in the result folder is one of the files this run writes:
// its run result or summary file, or a case file "<digits>.RES" (whatever
// the case of the letters).
bool is_run_output_name(const RunFiles& files, std::string_view file_name);

// What one case adds to the run result and summary files. Each file grows
// in a copy beside it that replaces it when the case is published, so that
// the files hold whole cases whatever moment the run is killed at. A case
// never published leaves no part of itself in them.
class CaseAdditions {
 public:
  explicit CaseAdditions(const RunFiles& files);  // the summary's copy starts here

  LineSink& summary() { return summary_; }
  // Copies the closed case file to the end of the run result file, then
  // replaces both files at once: neither is replaced unless both were
  // written whole.
  void publish(const std::filesystem::path& case_file);
  // The summary alone, as far as it was written: a case stopped with its
  // message keeps its summary lines.
  void publish_summary();

 private:
  std::filesystem::path run_result_path_;
  TextFileWriter summary_;
};

// Copies a case file to the end of the run result file, each line in the
// width class of its significant length.
void append_case_results(LineSink& run_result, const std::filesystem::path& case_file);

// The width a line of b significant characters takes in the run result file.
std::size_t width_class(std::size_t significant_length);

}  // namespace kalp
