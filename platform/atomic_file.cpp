#include "platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/ascii_case.h"
#include "platform/windows_path.h"

namespace platform {
namespace {

std::atomic<unsigned> temporary_counter{0};

std::string temporary_suffix(pid_t process, unsigned number) {
  return "." + std::to_string(process) + "." + std::to_string(number) + ".tmp";
}

// The process that wrote a temporary of the target, from its name: the
// target's name, then exactly what temporary_suffix() makes. nullopt for a
// name of any other form.
std::optional<pid_t> writer_of(std::string_view name, std::string_view target_name) {
  if (!name.starts_with(target_name)) return std::nullopt;
  const std::string_view suffix = name.substr(target_name.size());
  const char* end = suffix.data() + suffix.size();
  pid_t process = 0;
  unsigned number = 0;
  if (!suffix.starts_with('.')) return std::nullopt;
  const auto [after_process, process_error] = std::from_chars(suffix.data() + 1, end, process);
  if (process_error != std::errc() || process <= 0 || after_process == end) return std::nullopt;
  const auto [after_number, number_error] = std::from_chars(after_process + 1, end, number);
  if (number_error != std::errc() || suffix != temporary_suffix(process, number)) return std::nullopt;
  return process;
}

// A name no other writer uses: the process id and a counter of this
// process; "x" in the mode makes the creation fail rather than share a file.
std::FILE* create_temporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target;
    temporary += temporary_suffix(::getpid(), temporary_counter++);
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
  return target.parent_path().empty() ? "." : target.parent_path();
}

// Signal 0 only asks whether the process exists; EPERM means it does, under
// another user.
bool has_ended(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

bool is_read_only(const std::filesystem::path& target) {
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  return !error && std::filesystem::is_regular_file(status) &&
         (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// The folder's entries reach the disk, the rename among them. A file system
// that cannot flush a folder says EINVAL; it keeps its entries its own way.
int flush_folder(const std::filesystem::path& target) {
  const int descriptor = ::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int error = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
  ::close(descriptor);
  return error;
}

// Removes the temporaries of the target whose process no longer runs;
// every other file, those of running processes too, stays.
void remove_abandoned_temporaries(const std::filesystem::path& target) {
  const std::filesystem::path folder = folder_of(target);
  const std::string target_name = target.filename().string();
  // Best effort: a folder that cannot be listed, or a file that cannot be
  // removed, costs only its space.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::optional<pid_t> writer = writer_of(entry->path().filename().string(), target_name);
    std::error_code not_removed;
    if (writer && entry->is_regular_file(not_removed) && has_ended(*writer))
      std::filesystem::remove(entry->path(), not_removed);
  }
}

// One block through this process: bytes passed on, 0 at the end of `from`,
// -1 with errno.
ssize_t copy_block(int from, int to) {
  char block[1 << 16];
  const ssize_t got = ::read(from, block, sizeof block);
  for (ssize_t done = 0; got > 0 && done < got;) {
    const ssize_t written = ::write(to, block + done, static_cast<std::size_t>(got - done));
    if (written < 0) return -1;
    done += written;
  }
  return got;
}

// What `from` holds past its offset, appended to `to`: 0, or the error. The
// system copies it itself where both files' system allows it.
int copy_rest(int from, int to) {
  bool in_kernel = true;
  for (;;) {
    const ssize_t copied =
        in_kernel ? ::copy_file_range(from, nullptr, to, nullptr, std::size_t{1} << 30, 0) : copy_block(from, to);
    if (copied < 0 && in_kernel && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
      in_kernel = false;
      continue;
    }
    if (copied == 0) return 0;
    if (copied < 0 && errno != EINTR) return errno;
  }
}

}  // namespace

bool has_temporary_form(std::string_view file_name) {
  constexpr std::string_view extension = ".tmp";
  if (!ends_with_ignoring_ascii_case(file_name, extension)) return false;
  std::string_view rest = file_name.substr(0, file_name.size() - extension.size());
  for (int number = 0; number < 2; ++number) {
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view digits = rest.substr(dot + 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    rest = rest.substr(0, dot);
  }
  return !rest.empty();
}

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
  if (is_read_only(target_)) fail(EACCES);
  remove_abandoned_temporaries(target_);
  file_ = create_temporary(target_, temporary_);
  if (!file_) fail(errno);
}

AtomicFile::~AtomicFile() {
  if (!committed_) discard();
}

void AtomicFile::write(std::string_view bytes) {
  if (!file_) fail(EBADF);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(errno);
}

void AtomicFile::write_copy_of(const std::filesystem::path& source) {
  flush();
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) fail(errno);
  const int error = copy_rest(from, ::fileno(file_));
  ::close(from);
  if (error != 0) fail(error);
  // The stream writes on where the copy ended.
  if (::fseeko(file_, 0, SEEK_END) != 0) fail(errno);
}

void AtomicFile::flush() {
  if (!file_) fail(EBADF);
  if (std::fflush(file_) != 0) fail(errno);
}

void AtomicFile::commit(Durability durability) {
  if (!file_) fail(EBADF);
  bool flushed = std::fflush(file_) == 0;
  if (flushed && durability == Durability::on_disk) flushed = ::fsync(::fileno(file_)) == 0;
  const int flush_error = errno;
  std::FILE* file = std::exchange(file_, nullptr);
  const bool closed = std::fclose(file) == 0;
  if (!flushed) fail(flush_error);
  if (!closed) fail(errno);
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (error) fail(error.value());
  committed_ = true;
  if (durability == Durability::on_disk) {
    if (const int folder_error = flush_folder(target_))
      throw std::system_error(folder_error, std::generic_category(), target_.string());
  }
}

void AtomicFile::fail(int error) {
  discard();
  throw std::system_error(error != 0 ? error : EIO, std::generic_category(), target_.string());
}

void AtomicFile::discard() {
  if (file_) std::fclose(std::exchange(file_, nullptr));
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
  }
}

void write_file_atomically(const std::filesystem::path& target, std::string_view bytes) {
  AtomicFile file(target);
  file.write(bytes);
  file.commit();
}

}  // namespace platform
