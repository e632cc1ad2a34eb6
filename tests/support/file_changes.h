#pragma once
// The changes the system reports (inotify) to the files of a folder whose
// names begin with a prefix, taken one at a time while a process runs.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

class FileChanges {
 public:
  // Creations, writes, closes after writing and renames into the folder.
  FileChanges(const std::filesystem::path& folder, std::string prefix)
      : descriptor_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), prefix_(std::move(prefix)) {
    if (descriptor_ < 0 ||
        ::inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
      throw std::system_error(errno, std::generic_category(), "inotify " + folder.string());
  }
  ~FileChanges() { ::close(descriptor_); }
  FileChanges(const FileChanges&) = delete;
  FileChanges& operator=(const FileChanges&) = delete;

  // Waits for the next change, or for the process to end: the name of the
  // file changed, or "" once the process has ended with no change left.
  std::string next(pid_t process) {
    const int ending = static_cast<int>(::syscall(SYS_pidfd_open, process, 0));
    if (ending < 0) throw std::system_error(errno, std::generic_category(), "pidfd_open");
    while (names_.empty()) {
      pollfd watched[2] = {{descriptor_, POLLIN, 0}, {ending, POLLIN, 0}};
      if (::poll(watched, 2, -1) < 0 && errno != EINTR) break;
      const bool ended = watched[1].revents != 0;
      take_events();  // those queued before the end too
      if (ended) break;
    }
    ::close(ending);
    if (names_.empty()) return "";
    std::string name = std::move(names_.front());
    names_.pop_front();
    return name;
  }

 private:
  void take_events() {
    alignas(inotify_event) char events[1 << 16];
    for (ssize_t got; (got = ::read(descriptor_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        const std::string name = event->len > 0 ? event->name : "";
        if (name.starts_with(prefix_)) names_.push_back(name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  int descriptor_;
  std::string prefix_;
  std::deque<std::string> names_;
};

}  // namespace test_support
