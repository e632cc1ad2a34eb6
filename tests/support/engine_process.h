#pragma once
// Runs the real kalp binary in a scratch folder, with an argument vector and
// a given standard input, and collects what it left behind.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace test_support {

struct EngineRun {
  int status = -1;
  std::string console;  // standard output and standard error, as UTF-8
};

// How often `what` starts in `text`, overlaps counted: the cases of a result
// file, its lines.
inline std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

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
    return wait_for(start(arguments, input));
  }

  // The same with standard output and error on a pipe nobody reads: the
  // console window was closed while the engine ran.
  EngineRun run_with_closed_console(const std::vector<std::string>& arguments, const std::string& input = "") const {
    return wait_for(start(arguments, input, Output::closed_pipe), Output::closed_pipe);
  }

  // The same on a disk that takes files of at most `bytes` bytes, as on a
  // full disk: the engine must turn the signal of a write beyond (SIGXFSZ,
  // left at its default here) into a failed write. The console goes through
  // a pipe, which the limit does not cover.
  EngineRun run_with_file_size_limit(const std::vector<std::string>& arguments, rlim_t bytes) const {
    return wait_for(start(arguments, "", Output::piped, Limit{RLIMIT_FSIZE, bytes}), Output::piped);
  }

  // The same with at most `bytes` of address space: memory runs out there.
  EngineRun run_with_memory_limit(const std::vector<std::string>& arguments, rlim_t bytes) const {
    return wait_for(start(arguments, "", Output::captured, Limit{RLIMIT_AS, bytes}));
  }

  enum class Output { captured, closed_pipe, piped };
  struct Limit {
    int resource;
    rlim_t value;
  };

  // Starts kalp and returns at once; wait_for() collects it.
  pid_t start(const std::vector<std::string>& arguments, const std::string& input = "",
              Output output = Output::captured, std::optional<Limit> limit = std::nullopt) const {
    const std::filesystem::path input_path = folder_ / ".stdin";
    const std::filesystem::path output_path = folder_ / ".stdout";
    write_bytes(input_path, input);
    const bool through_pipe = output != Output::captured;
    int pipe_ends[2] = {-1, -1};
    if (through_pipe) open_pipe(pipe_ends);
    if (output == Output::closed_pipe) ::close(pipe_ends[0]);
    const pid_t child = fork_kalp(
        arguments,
        [&] {
          if (!std::freopen(input_path.c_str(), "rb", stdin)) return false;
          if (!through_pipe) return std::freopen(output_path.c_str(), "wb", stdout) != nullptr;
          if (output == Output::piped) ::close(pipe_ends[0]);
          ::dup2(pipe_ends[1], 1);
          ::close(pipe_ends[1]);
          return true;
        },
        limit);
    if (through_pipe) ::close(pipe_ends[1]);
    if (output == Output::piped) console_pipe_ = pipe_ends[0];
    return child;
  }

  // kalp started with its standard input and output on pipes of the
  // test's, so that it waits at a console question until the test answers
  // or closes its input.
  struct LiveRun {
    pid_t pid = -1;
    int input = -1;   // write end of its standard input
    int output = -1;  // read end of its standard output and error
    std::string console;

    // Reads its console until `text` has appeared; false at the console's end.
    bool read_until(const std::string& text) {
      while (console.find(text) == std::string::npos)
        if (!read_more()) return false;
      return true;
    }
    // Closes its input, reads its console to the end and returns how it ended.
    EngineRun finish() {
      ::close(input);
      return collect(pid, output, console);
    }

   private:
    bool read_more() { return read_block(output, console); }
  };
  LiveRun start_live(const std::vector<std::string>& arguments) const {
    int input[2], output[2];
    open_pipe(input);
    open_pipe(output);
    const pid_t child = fork_kalp(arguments, [&] {
      ::dup2(input[0], 0);
      ::dup2(output[1], 1);
      for (const int end : {input[0], input[1], output[0], output[1]}) ::close(end);
      return true;
    });
    ::close(input[0]);
    ::close(output[1]);
    return {child, input[1], output[0], {}};
  }

  // Status -1 for a program ended by a signal. A piped console is read to
  // its end first, so that the engine never waits on a full pipe.
  EngineRun wait_for(pid_t child, Output output = Output::captured) const {
    if (output == Output::piped) return collect(child, console_pipe_);
    EngineRun run = collect(child, -1);
    if (output == Output::captured) run.console = read_bytes(folder_ / ".stdout");
    return run;
  }

 private:
  static void open_pipe(int (&ends)[2]) {
    if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  }

  // Forks kalp in the folder. In the child `redirect` puts its standard
  // input and output in place (false when it cannot); standard error
  // follows the output. argv is made before the fork, where allocating is
  // safe even in a test program with threads.
  template <class Redirect>
  pid_t fork_kalp(const std::vector<std::string>& arguments, Redirect redirect,
                  std::optional<Limit> limit = std::nullopt) const {
    std::vector<char*> argv{const_cast<char*>(KALP_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    if (::chdir(root().c_str()) != 0 || !redirect()) ::_exit(127);
    ::dup2(1, 2);
    std::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it, whatever the test program does
    if (limit) {
      const rlimit value{limit->value, limit->value};
      if (::setrlimit(limit->resource, &value) != 0) ::_exit(127);
    }
    ::execv(KALP_BINARY, argv.data());
    ::_exit(127);
  }

  // Appends what one read of `read_end` brings; false at its end.
  static bool read_block(int read_end, std::string& into) {
    char block[4096];
    const ssize_t got = ::read(read_end, block, sizeof block);
    if (got > 0) into.append(block, static_cast<std::size_t>(got));
    return got > 0;
  }

  // Waits for `child` after reading `console_pipe` (-1: none) to its end
  // onto `console` and closing it.
  static EngineRun collect(pid_t child, int console_pipe, std::string console = "") {
    if (console_pipe >= 0) {
      while (read_block(console_pipe, console)) {
      }
      ::close(console_pipe);
    }
    int wait_status = 0;
    ::waitpid(child, &wait_status, 0);
    return {WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1, std::move(console)};
  }

  TemporaryFolder folder_;
  mutable int console_pipe_ = -1;  // read end of the last piped start()
};

}  // namespace test_support
