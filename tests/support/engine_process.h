#pragma once
// Runs the real kalp binary in a scratch folder, with an argument vector and
// a given standard input, and collects what it left behind.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace test_support {

struct EngineRun {
  int status = -1;
  std::string console;  // standard output and standard error, as UTF-8
};

// A fresh folder with DATOS and RESULT below it, where the engine runs.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::filesystem::create_directories(folder_ / "DATOS");
    std::filesystem::create_directories(folder_ / "RESULT");
  }
  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path data(const std::string& name) const { return folder_ / "DATOS" / name; }
  std::filesystem::path result(const std::string& name) const { return folder_ / "RESULT" / name; }

  // Runs kalp with the arguments, feeding it the given standard input (never
  // a terminal, so no test can wait on an unanswered console).
  EngineRun run(const std::vector<std::string>& arguments, const std::string& input = "") const {
    const std::filesystem::path input_path = folder_ / ".stdin";
    const std::filesystem::path output_path = folder_ / ".stdout";
    write_bytes(input_path, input);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(root().c_str()) != 0) ::_exit(127);
      if (!std::freopen(input_path.c_str(), "rb", stdin)) ::_exit(127);
      if (!std::freopen(output_path.c_str(), "wb", stdout)) ::_exit(127);
      ::dup2(::fileno(stdout), 2);
      std::vector<char*> argv{const_cast<char*>(KALP_BINARY)};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(KALP_BINARY, argv.data());
      ::_exit(127);
    }
    int wait_status = 0;
    ::waitpid(child, &wait_status, 0);
    EngineRun run;
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    run.console = read_bytes(output_path);
    return run;
  }

 private:
  TemporaryFolder folder_;
};

}  // namespace test_support
