#pragma once
// Files that hold a user's work or a checkpoint are replaced whole: the new
// content goes to a temporary file beside the target, which is renamed over
// it only when complete, so a crash leaves either the old file or the new.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace platform {

// How far commit() takes the new content before the rename publishes it.
enum class Durability {
  cached,   // the system's cache: survives a crash of the program, not a power cut
  on_disk,  // the file flushed to the disk, and after the rename its folder, so
            // that a power cut too leaves the old file or the new one
};

// A streamed replacement of one file. Destruction without commit() removes
// the temporary and leaves the target untouched. Every failure throws
// std::system_error whose message names the target; a target without write
// permission is refused, as Windows refuses to replace a read-only file.
// The temporary is "<target>.<process id>.<n>.tmp"; a process killed while
// it wrote leaves it behind, so that a new replacement first removes those
// of its target whose process no longer runs.
// Whether a file name has the form of such a temporary, "<name>.<digits>.
// <digits>.tmp" (".TMP" too, as names match whatever their case): a user's
// file of that form could be taken for an ended writer's temporary and removed.
bool has_temporary_form(std::string_view file_name);

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void write(std::string_view bytes);
  // The bytes of the file at `source`, written next: a file extended in a
  // copy costs the system's copy, not a pass through this process.
  void write_copy_of(const std::filesystem::path& source);
  // What was written reaches the system, so that a full disk is met here
  // rather than in commit().
  void flush();
  // Flushes, closes and renames the temporary over the target.
  void commit(Durability durability = Durability::on_disk);

  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  [[noreturn]] void fail(int error);
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

}  // namespace platform
