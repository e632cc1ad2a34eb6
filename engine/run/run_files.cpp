/*
 * Checks a run's data file name, builds its paths below the current directory and empties its run
 * result and summary files. It then copies each finished case file into the run result, with every
 * line cut to a width class. CaseAdditions holds the summary writer for the whole case, while the
 * run result writer lives only inside publish.
 */
#include "engine/run/run_files.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/common/errors.h"
#include "engine/text/disk_names.h"
#include "platform/ascii_case.h"
#include "platform/windows_path.h"

namespace kalp {
namespace {

std::filesystem::path resolve(const std::string& relative_name) {
  return resolve_on_disk(std::filesystem::path("."), relative_name).lexically_normal();
}

// True for an empty string too, so callers rule out emptiness themselves.
bool all_digits(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Lines are copied as their first 80 characters.
constexpr std::size_t copied_columns = 80;

}  // namespace

bool is_run_output_name(const RunFiles& files, std::string_view file_name) {
  using platform::equal_ignoring_ascii_case;
  if (equal_ignoring_ascii_case(file_name, files.run_result_name()) ||
      equal_ignoring_ascii_case(file_name, files.name + ".MIN"))
    return true;
  // Drops the last four characters: "12.RES" gives "12". A name of four characters or fewer gives
  // an empty stem, which never matches.
  const std::string_view stem = file_name.size() > 4 ? file_name.substr(0, file_name.size() - 4) : "";
  return platform::ends_with_ignoring_ascii_case(file_name, ".res") && !stem.empty() && all_digits(stem);
}

RunFiles open_run_files(const std::string& name) {
  if (name.empty()) throw FatalStop(" NOMBRE DE FICHERO DE DATOS NO VALIDO: EL NOMBRE ESTA VACIO");
  if (!platform::is_plain_file_name(name))
    throw FatalStop(" NOMBRE DE FICHERO DE DATOS NO VALIDO: \"" + name + "\" (NO PUEDE SALIR DE LA CARPETA DATOS)");
  // An all-digit name like "7" would make the run result "7.RES", the file of case 7.
  if (all_digits(name))
    throw FatalStop(" NOMBRE DE FICHERO DE DATOS NO VALIDO: \"" + name +
                    "\" (UN NOMBRE SOLO DE CIFRAS COINCIDIRIA CON UN FICHERO DE CASO)");
  RunFiles files;
  files.name = name;
  files.data_file = std::make_unique<TextFileReader>(resolve("DATOS\\" + name + ".DAT"));
  files.result_folder = resolve("RESULT");
  files.run_result_path = resolve("RESULT\\" + files.run_result_name());
  files.summary_path = resolve("RESULT\\" + name + ".MIN");
  // Both files start empty at each opening, so no output of an earlier run under the same name
  // remains.
  for (const std::filesystem::path& emptied : {files.run_result_path, files.summary_path})
    TextFileWriter(emptied, TextFileWriter::Replace::atomically).close();
  return files;
}

std::string case_file_name(int case_number) { return std::to_string(case_number) + ".RES"; }

std::filesystem::path case_file_path(const RunFiles& files, int case_number) {
  return resolve_on_disk(files.result_folder, case_file_name(case_number));
}

std::size_t width_class(std::size_t significant_length) {
  static constexpr std::array<std::size_t, 8> widths = {10, 20, 30, 40, 50, 60, 72, 80};
  // Picks the first width not below the length: 65 gives 72, 0 gives 10, 80 gives 80.
  return *std::find_if(widths.begin(), widths.end(), [&](std::size_t w) { return significant_length <= w; });
}

void append_case_results(LineSink& run_result, const std::filesystem::path& case_file) {
  TextFileReader reader(case_file);
  while (reader.has_data_left()) {
    std::string line = reader.read_line();
    // Pads short lines with blanks and cuts longer ones, so the significant length is at most 80.
    line.resize(copied_columns, ' ');
    const std::size_t significant = line.find_last_not_of(' ') + 1;  // npos + 1 == 0 for a blank line
    line.resize(width_class(significant));
    run_result.write_line(line);
  }
}

CaseAdditions::CaseAdditions(const RunFiles& files)
    : run_result_path_(files.run_result_path), summary_(files.summary_path, TextFileWriter::Replace::extending) {}

void CaseAdditions::publish(const std::filesystem::path& case_file) {
  TextFileWriter run_result(run_result_path_, TextFileWriter::Replace::extending);
  append_case_results(run_result, case_file);
  // A full disk is met here, before either file is replaced.
  run_result.flush();
  summary_.flush();
  run_result.close();
  summary_.close();
}

void CaseAdditions::publish_summary() { summary_.close(); }

}  // namespace kalp
