#pragma once
// The three ways a run ends early, each with its exit status. Messages are
// code page 1252 text, like everything the engine prints.
#include <stdexcept>
#include <string>

namespace kalp {

// The file layer failed: a file could not be opened, read or written, or a
// line did not hold what its record needs. The message names the file and
// the line. Exit status 1.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A fatal stop with the engine's Spanish message (bad case data, no memory,
// a method that cannot handle the case). Exit status 2.
class FatalStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The start of a fatal message about the current case, " CASO <n>: ", so
// that the user knows which case of the data file stopped the run.
inline std::string case_message(int case_number, const std::string& text) {
  return " CASO " + std::to_string(case_number) + ": " + text;
}

// The user answered "N" at a console question. Exit status 3.
class UserStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum ExitStatus : int {
  exit_success = 0,
  exit_file_error = 1,
  exit_fatal_stop = 2,
  exit_user_stop = 3,
};

}  // namespace kalp
