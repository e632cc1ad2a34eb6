#pragma once
// Runs the real kalp binary in a scratch folder, with an argument vector and
// a given standard input, and collects what it left behind.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kalp::testing {

struct EngineRun {
  int status = -1;
  std::string console;  // standard output and standard error, as UTF-8
};

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A fresh folder with DATOS and RESULT below it.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) {
    root_ = std::filesystem::temp_directory_path() / ("kalp-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "DATOS");
    std::filesystem::create_directories(root_ / "RESULT");
  }
  ~ScratchFolder() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path data(const std::string& name) const { return root_ / "DATOS" / name; }
  std::filesystem::path result(const std::string& name) const { return root_ / "RESULT" / name; }

  // Runs kalp with the arguments, feeding it the given standard input (never
  // a terminal, so no test can wait on an unanswered console).
  EngineRun run(const std::vector<std::string>& arguments, const std::string& input = "") const {
    const std::filesystem::path input_path = root_ / ".stdin";
    const std::filesystem::path output_path = root_ / ".stdout";
    write_file(input_path, input);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(root_.c_str()) != 0) ::_exit(127);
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
    run.console = read_file(output_path);
    return run;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace kalp::testing
