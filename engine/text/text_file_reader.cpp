/*
 * A binary FILE is read in 1 MiB chunks held in State, with position and end bounding the unread
 * bytes. next_line joins pieces across chunk refills and counts lines. Free-form reads go through
 * collect, which splits lines into values and hands each one to a lambda that stores or converts
 * it. collect also marks where its last line stopped, for values_left_on_line. Every other read
 * clears that mark, and every failure throws through fail with the path and a line number.
 */
#include "engine/text/text_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/text/file_errors.h"
#include "numbers/number_parsing.h"

namespace kalp {
namespace {

// Whole chunks are read at once: data and integral files run to millions
// of lines.
constexpr std::size_t chunk_size = std::size_t{1} << 20;

constexpr std::string_view blanks = " \t";

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_blank_or_line_end(char c) { return is_blank(c) || c == '\r' || c == '\n'; }

constexpr std::string_view a_value = "UN VALOR";
constexpr std::string_view a_character = "UN CARACTER";
constexpr std::string_view a_word = "UNA PALABRA";
constexpr std::string_view a_line = "UNA LINEA";

}  // namespace

struct TextFileReader::State {
  std::filesystem::path path;
  std::FILE* file = nullptr;
  // Left unfilled: a small file would pay for clearing all of it.
  std::unique_ptr<char[]> chunk = std::make_unique_for_overwrite<char[]>(chunk_size);
  std::size_t position = 0;  // next unread byte of the chunk
  std::size_t end = 0;       // bytes in the chunk
  bool end_of_file = false;
  std::int64_t line_number = 0;
  std::string line;  // the current line of a free-form read
  // Where the last free-form read stopped on its last line; npos after any
  // other read.
  std::size_t free_read_end = std::string::npos;

  [[noreturn]] void fail(std::int64_t at_line, std::string_view problem) const {
    throw read_error(path, at_line, problem);
  }

  // The end is reported against the line after the last one read, where the value was expected.
  [[noreturn]] void fail_at_end(std::string_view expected) const {
    fail(line_number + 1, "FIN DEL FICHERO; SE ESPERABA " + std::string(expected));
  }

  // A read of zero bytes ends the file for good, unless the stream reports an error, which is
  // thrown against the line being read. A short read leaves end_of_file unset, so the next call
  // reads again.
  bool bytes_left() {
    if (position < end) return true;
    if (end_of_file) return false;
    end = std::fread(chunk.get(), 1, chunk_size, file);
    position = 0;
    if (end == 0) {
      if (std::ferror(file)) fail(line_number + 1, reason_text(path, last_system_error(), FileAccess::reading));
      end_of_file = true;
    }
    return end > 0;
  }

  // This returns false only when no byte is left, so a file ending in LF yields no extra empty
  // line, while "a\n\nb" yields "a", "" and "b". Only the one CR before the LF is dropped.
  bool next_line(std::string& into) {
    into.clear();
    if (!bytes_left()) return false;
    do {
      const char* start = chunk.get() + position;
      const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end - position));
      if (newline) {
        into.append(start, newline);
        position = static_cast<std::size_t>(newline - chunk.get()) + 1;
        break;
      }
      into.append(start, end - position);
      position = end;
    } while (bytes_left());
    if (!into.empty() && into.back() == '\r') into.pop_back();
    ++line_number;
    // A CR left inside is a line end of another system (old Mac files end
    // lines in CR alone): read on, the whole file would be one line.
    if (into.find('\r') != std::string::npos) fail(line_number, "LAS LINEAS NO TERMINAN EN CR LF NI EN LF");
    return true;
  }

  // The part of the file past the chunk, looked at without being consumed.
  bool rest_of_file_is_blank() {
    const auto here = ftello(file);
    if (here < 0) return false;  // cannot look ahead: let the next read tell
    bool blank = true;
    std::vector<char> ahead(64 * 1024);
    while (blank) {
      const std::size_t count = std::fread(ahead.data(), 1, ahead.size(), file);
      if (count == 0) break;
      blank = std::all_of(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(count), is_blank_or_line_end);
    }
    // The end-of-file flag set by the look-ahead is cleared and the position restored, so the next
    // bytes_left reads on from the same byte.
    std::clearerr(file);
    fseeko(file, here, SEEK_SET);
    return blank;
  }

  // Hands each free-form value to take() until count have been taken.
  template <class Take>
  void collect(std::size_t count, std::string_view expected, Take take) {
    // The mark is cleared first so that a read that throws leaves none. With count 0 nothing is
    // read and no mark is set.
    free_read_end = std::string::npos;
    std::size_t taken = 0;
    const char* next = nullptr;
    while (taken < count) {
      if (!next_line(line)) fail_at_end(expected);
      // This resets on each line, so a line opening with a comma fails even after a value on the
      // line before. "1,,2" fails at the second comma, while "1 , 2" is two values.
      bool comma_allowed = false;  // only after a value: ",," would be a missing value
      next = line.data();
      const char* const end_of_line = next + line.size();
      while (taken < count) {
        while (next < end_of_line && is_blank(*next)) ++next;
        // A line with no further values, an empty one included, sends the outer loop on to the
        // next line.
        if (next == end_of_line) break;
        if (*next == ',') {
          if (!comma_allowed) fail(line_number, found_instead(expected, ","));
          comma_allowed = false;
          ++next;
          continue;
        }
        const char* const start = next;
        while (next < end_of_line && !is_blank(*next) && *next != ',') ++next;
        take(std::string_view(start, static_cast<std::size_t>(next - start)));
        ++taken;
        comma_allowed = true;
      }
    }
    // next points just past the last value taken, before any blank or comma that follows it.
    if (next) free_read_end = static_cast<std::size_t>(next - line.data());
  }

  std::string first_word(std::string_view expected) {
    free_read_end = std::string::npos;
    while (next_line(line)) {
      const std::size_t start = line.find_first_not_of(blanks);
      // When no blank follows the word, substr takes the rest of the line. The word starts at a
      // non-blank, so it is never empty, and read_character's front() has a character.
      if (start != std::string::npos) return line.substr(start, line.find_first_of(blanks, start) - start);
    }
    fail_at_end(expected);
  }

  double to_real(std::string_view text, std::int64_t at_line) const {
    const std::optional<double> value = numbers::parse_free_real(text);
    if (!value) fail(at_line, found_instead(a_real, text));
    return *value;
  }

  std::int64_t to_integer(std::string_view text, std::int64_t at_line) const {
    const std::optional<std::int64_t> value = numbers::parse_free_integer(text);
    if (!value) fail(at_line, found_instead(an_integer, text));
    return *value;
  }
};

TextFileReader::TextFileReader(const std::filesystem::path& path) : state_(std::make_unique<State>()) {
  state_->path = path;
  std::error_code ignored;
  // A folder is refused before fopen, with its own reason. An error from is_directory itself is
  // ignored and left to fopen.
  if (std::filesystem::is_directory(path, ignored))
    throw open_error(path, std::make_error_code(std::errc::is_a_directory), FileAccess::reading);
  state_->file = std::fopen(path.c_str(), "rb");
  if (!state_->file) throw open_error(path, last_system_error(), FileAccess::reading);
}

TextFileReader::~TextFileReader() { std::fclose(state_->file); }

bool TextFileReader::has_data_left() const { return state_->bytes_left(); }

bool TextFileReader::only_blank_lines_left() const {
  State& s = *state_;
  // The unread part of the chunk is checked first. Only when that part is blank and the end has
  // not been reached is the rest of the file looked at.
  if (!std::all_of(s.chunk.get() + s.position, s.chunk.get() + s.end, is_blank_or_line_end)) return false;
  return s.end_of_file || s.rest_of_file_is_blank();
}

std::string TextFileReader::read_line() {
  state_->free_read_end = std::string::npos;
  std::string line;
  if (!state_->next_line(line)) state_->fail_at_end(a_line);
  return line;
}

FixedFields TextFileReader::read_fixed(const Layout& layout) {
  state_->free_read_end = std::string::npos;
  if (!state_->next_line(state_->line)) state_->fail_at_end(a_line);
  try {
    return layout.read(state_->line);
  } catch (const FieldError& error) {
    // A column error from the layout becomes a read error on the line just read.
    state_->fail(state_->line_number, error.what());
  }
}

std::vector<FreeToken> TextFileReader::read_free(std::size_t count) {
  std::vector<FreeToken> tokens;
  tokens.reserve(count);
  state_->collect(count, a_value, [&](std::string_view text) {
    // Each token keeps the line it was found on, so a later to_real or to_integer reports that
    // line rather than the current one.
    tokens.push_back({std::string(text), state_->line_number});
  });
  return tokens;
}

std::vector<double> TextFileReader::read_reals(std::size_t count) {
  std::vector<double> values;
  values.reserve(count);
  state_->collect(count, a_real,
                  [&](std::string_view text) { values.push_back(state_->to_real(text, state_->line_number)); });
  return values;
}

std::vector<std::int64_t> TextFileReader::read_integers(std::size_t count) {
  std::vector<std::int64_t> values;
  values.reserve(count);
  state_->collect(count, an_integer,
                  [&](std::string_view text) { values.push_back(state_->to_integer(text, state_->line_number)); });
  return values;
}

std::vector<std::string> TextFileReader::values_left_on_line() const {
  std::vector<std::string> values;
  const State& s = *state_;
  if (s.free_read_end == std::string::npos) return values;
  const std::string_view rest = std::string_view(s.line).substr(s.free_read_end);
  std::size_t at = 0;
  // Blanks and commas both separate what is left: a rest of " 7,8  9" gives "7", "8" and "9".
  while ((at = rest.find_first_not_of(" \t,", at)) != std::string_view::npos) {
    const std::size_t end = std::min(rest.find_first_of(" \t,", at), rest.size());
    values.emplace_back(rest.substr(at, end - at));
    at = end;
  }
  return values;
}

// collect either takes every value asked for or throws, so front() has the one value.
double TextFileReader::read_real() { return read_reals(1).front(); }

std::int64_t TextFileReader::read_integer() { return read_integers(1).front(); }

char TextFileReader::read_character() { return state_->first_word(a_character).front(); }

std::string TextFileReader::read_word() { return state_->first_word(a_word); }

double TextFileReader::to_real(const FreeToken& token) const { return state_->to_real(token.text, token.line_number); }

std::int64_t TextFileReader::to_integer(const FreeToken& token) const {
  return state_->to_integer(token.text, token.line_number);
}

const std::filesystem::path& TextFileReader::path() const { return state_->path; }

std::int64_t TextFileReader::line_number() const { return state_->line_number; }

}  // namespace kalp
