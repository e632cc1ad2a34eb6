#pragma once
// The three ways a run ends early, each with its exit status. Messages are
// code page 1252 text, like everything the engine prints.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A fatal stop whose message names the case it met (and the record, or the
// file and line, the bad value came from). The case loop names the case of
// any other stop that ends a case, so that every message says where.
class CaseStop : public FatalStop {
 public:
  using FatalStop::FatalStop;
};

// " CASO <n>: <words>", the words without the blanks they begin with.
inline CaseStop case_stop(int case_number, std::string_view words) {
  return CaseStop(" CASO " + std::to_string(case_number) + ": " +
                  std::string(words.substr(std::min(words.find_first_not_of(' '), words.size()))));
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
