#pragma once
// The id of a process that has ended: a child that exits at once and is
// reaped, so that no process runs under that id until the system reuses it.
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

inline pid_t id_of_an_ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace test_support
