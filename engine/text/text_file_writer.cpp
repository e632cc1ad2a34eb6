#include "engine/text/text_file.h"

#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/text/file_errors.h"
#include "platform/atomic_file.h"

namespace kalp {
namespace {

// Lines collect here and reach the system in large writes: the integral
// file's checkpoint runs to millions of lines.
constexpr std::size_t buffer_size = std::size_t{1} << 20;

}  // namespace

struct TextFileWriter::State {
  std::filesystem::path path;
  std::FILE* file = nullptr;                        // in place
  std::optional<platform::AtomicFile> replacement;  // atomically
  std::string buffer;
  std::uintmax_t passed_on = 0;  // bytes the system took
  bool closed = false;

  void pass_on() {
    std::error_code failure;
    if (replacement) {
      try {
        replacement->write(buffer);
        passed_on += buffer.size();
      } catch (const std::system_error& error) {
        failure = error.code();
      }
    } else {
      const std::size_t written = std::fwrite(buffer.data(), 1, buffer.size(), file);
      if (written == buffer.size()) {
        passed_on += written;
      } else {
        failure = last_system_error();
        // Of the line the failure cut, the file keeps nothing.
        const std::size_t line_end = std::string_view(buffer).substr(0, written).rfind('\n');
        const std::size_t whole_lines = line_end == std::string_view::npos ? 0 : line_end + 1;
        buffer.clear();
        if (written == whole_lines) {
          passed_on += written;
        } else {
          try {
            cut_to(passed_on + whole_lines);
          } catch (const FileError&) {
            passed_on += written;  // the write's own failure is the one to report
          }
        }
      }
    }
    buffer.clear();
    if (failure) throw write_error(path, failure);
  }

  // What the system holds back to `length` bytes, writing on from there.
  void cut_to(std::uintmax_t length) {
    std::clearerr(file);
    const auto offset = static_cast<off_t>(length);
    if (::ftruncate(::fileno(file), offset) != 0 || ::fseeko(file, offset, SEEK_SET) != 0)
      throw write_error(path, last_system_error());
    passed_on = length;
  }
};

TextFileWriter::TextFileWriter(const std::filesystem::path& path, Replace mode) : state_(std::make_unique<State>()) {
  state_->path = path;
  if (mode != Replace::in_place) {
    try {
      state_->replacement.emplace(path);
    } catch (const std::system_error& error) {
      throw open_error(path, error.code(), FileAccess::writing);
    }
    try {
      if (mode == Replace::extending) state_->replacement->write_copy_of(path);
    } catch (const std::system_error& error) {
      throw write_error(path, error.code());
    }
  } else {
    state_->file = std::fopen(path.c_str(), "wb");
    if (!state_->file) throw open_error(path, last_system_error(), FileAccess::writing);
    // Lines reach the system through our buffer alone, so that the file
    // holds exactly what was passed on, also after a failed write.
    std::setvbuf(state_->file, nullptr, _IONBF, 0);
  }
  state_->buffer.reserve(buffer_size);
}

// An in-place file keeps what was written; a replacement not closed is
// dropped by its own destructor.
TextFileWriter::~TextFileWriter() {
  if (!state_->file) return;
  try {
    state_->pass_on();
  } catch (const FileError&) {
    // Nothing can be reported from here; close() is the checked path.
  }
  std::fclose(state_->file);
}

void TextFileWriter::write_line(std::string_view line) {
  if (state_->closed) throw std::logic_error("line written after close: " + shown_path(state_->path));
  state_->buffer += line;
  state_->buffer += "\r\n";
  if (state_->buffer.size() >= buffer_size) state_->pass_on();
}

void TextFileWriter::flush() {
  if (state_->closed) return;
  state_->pass_on();
  if (state_->replacement) {
    try {
      state_->replacement->flush();
    } catch (const std::system_error& error) {
      throw write_error(state_->path, error.code());
    }
  } else if (std::fflush(state_->file) != 0) {
    throw write_error(state_->path, last_system_error());
  }
}

void TextFileWriter::close(platform::Durability durability) {
  if (state_->closed) return;
  state_->closed = true;
  state_->pass_on();
  if (state_->replacement) {
    try {
      state_->replacement->commit(durability);
    } catch (const std::system_error& error) {
      throw write_error(state_->path, error.code());
    }
  } else if (std::fclose(std::exchange(state_->file, nullptr)) != 0) {
    throw write_error(state_->path, last_system_error());
  }
}

const std::filesystem::path& TextFileWriter::path() const { return state_->path; }

}  // namespace kalp
