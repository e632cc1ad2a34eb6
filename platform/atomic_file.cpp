#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/windows_path.h"

namespace platform {
namespace {

std::atomic<unsigned> temporary_counter{0};

// A name no other writer uses: the process id and a counter of this
// process; "x" in the mode makes the creation fail rather than share a file.
std::FILE* create_temporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target;
    temporary += "." + std::to_string(::getpid()) + "." + std::to_string(temporary_counter++) + ".tmp";
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool is_read_only(const std::filesystem::path& target) {
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  return !error && std::filesystem::is_regular_file(status) &&
         (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// The folder's entries reach the disk, the rename among them. A file system
// that cannot flush a folder says EINVAL; it keeps its entries its own way.
int flush_folder(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int error = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
  ::close(descriptor);
  return error;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
  if (is_read_only(target_)) fail(EACCES);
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
