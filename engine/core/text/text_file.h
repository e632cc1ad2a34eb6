#pragma once
// The engine's files and console at the level of lines. Files hold code page
// 1252 text with CR LF line ends (bare LF is read too); the console speaks
// UTF-8. Every line handed in or out here is code page 1252.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text/layout.h"

namespace kalp {

// Where lines go: a file or the console.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void write_line(std::string_view line) = 0;

  void write(const Layout& layout, std::initializer_list<FieldValue> values);
  void write(const Layout& layout, std::span<const FieldValue> values);
  void write_free(std::initializer_list<FieldValue> values);
  void write_blank_lines(int count);  // free-form lines of two blanks
};

// A file written from its beginning. Errors throw FileError naming the file.
// With Replace::atomically the lines go to a temporary file in the same
// folder, and close() renames it over the old file, so a crash never leaves a
// half-written file; destruction without close() discards the temporary.
class TextFileWriter : public LineSink {
 public:
  enum class Replace { in_place, atomically };
  TextFileWriter(const std::filesystem::path& path, Replace mode = Replace::in_place);
  ~TextFileWriter() override;
  void write_line(std::string_view line) override;
  void close();
  const std::filesystem::path& path() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Standard output, converted to UTF-8 and flushed before every console read.
class ConsoleWriter : public LineSink {
 public:
  void write_line(std::string_view line) override;
  static ConsoleWriter& instance();
};

// One free-form value as read: its text and where it came from.
struct FreeToken {
  std::string text;
  std::int64_t line_number;
};

// A file read line by line, with fixed-column and free-form reads. Every
// failure throws FileError with the file's name, the line number and what
// was expected.
class TextFileReader {
 public:
  explicit TextFileReader(const std::filesystem::path& path);
  ~TextFileReader();

  bool has_data_left() const;  // any line left, an empty one too
  std::string read_line();     // throws at the end of the file
  FixedFields read_fixed(const Layout& layout);

  // Free-form reads: values separated by blanks, commas or line ends,
  // spanning lines; the rest of the last line is skipped.
  std::vector<FreeToken> read_free(std::size_t count);
  std::vector<double> read_reals(std::size_t count);
  std::vector<std::int64_t> read_integers(std::size_t count);
  double read_real();
  std::int64_t read_integer();
  char read_character();   // first character of the first word
  std::string read_word(); // the first blank-delimited word

  // A token converted with the same rules and messages as the reads above.
  double to_real(const FreeToken& token) const;
  std::int64_t to_integer(const FreeToken& token) const;

  const std::filesystem::path& path() const;
  std::int64_t line_number() const;  // of the last line read

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Standard input, UTF-8 converted to code page 1252; nullopt at its end.
std::optional<std::string> read_console_line();

}  // namespace kalp
