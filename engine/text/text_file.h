#pragma once
// The engine's files and console at the level of lines. Files hold code page
// 1252 text with CR LF line ends (bare LF is read too); the console speaks
// UTF-8. Every line handed in or out here is code page 1252.
//
// Paths are used as given: callers resolve Windows names first
// (platform::resolve_path). Messages show a path as given, with "/" as the
// separator.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/layout.h"
#include "platform/atomic_file.h"

namespace kalp {

// Where lines go: a file or the console.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void write_line(std::string_view line) = 0;

  void write(const Layout& layout, std::initializer_list<FieldValue> values);
  void write(const Layout& layout, std::span<const FieldValue> values);
  void write_free(std::initializer_list<FieldValue> values);
  void write_blank_lines(int count);  // free-form lines of two blanks; none for count <= 0
};

// A file written from its beginning. Errors throw FileError naming the file:
//   NO SE PUEDE ABRIR EL FICHERO "RESULT/1.RES": la carpeta no existe
//   ERROR DE ESCRITURA EN EL FICHERO "RESULT/1.RES": no queda espacio en el disco
// Replace::in_place creates or truncates the file at once; the destructor
// closes it (a failure there goes unreported: call close() to hear of it).
// With Replace::atomically the lines go to a temporary file in the same
// folder, and close() renames it over the old file, so a crash never leaves a
// half-written file; destruction without close() discards the temporary.
// Replace::extending does the same with a temporary that starts as a copy
// of the file, so that close() adds the lines written to it at one stroke.
// close() flushes a replacement to the disk before the rename unless told
// that the file is an interim one (platform::Durability::cached).
// Lines are buffered; flush() passes them on to the system. A file written
// in place that the system takes only in part (a full disk, a size limit)
// keeps the whole lines before the failure and no part of the one it cut.
class TextFileWriter : public LineSink {
 public:
  enum class Replace { in_place, atomically, extending };
  explicit TextFileWriter(const std::filesystem::path& path, Replace mode = Replace::in_place);
  ~TextFileWriter() override;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void write_line(std::string_view line) override;
  void flush();
  void close(platform::Durability durability = platform::Durability::on_disk);
  const std::filesystem::path& path() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The console: code page 1252 lines converted to UTF-8, each ended by LF and
// flushed at once, so that a window showing the output keeps up with it.
class ConsoleWriter : public LineSink {
 public:
  explicit ConsoleWriter(std::FILE* stream = stdout) : stream_(stream) {}
  void write_line(std::string_view line) override;
  static ConsoleWriter& instance();  // standard output

 private:
  std::FILE* stream_;
};

// One free-form value as read: its text and where it came from.
struct FreeToken {
  std::string text;
  std::int64_t line_number;
};

// A file read line by line, with fixed-column and free-form reads. Every
// failure throws FileError with the file's name, the line number and what
// was expected:
//   ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 12: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO "abc"
//   ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 31: FIN DEL FICHERO; SE ESPERABA UN NUMERO REAL
//   NO SE PUEDE ABRIR EL FICHERO "DATOS/caso.DAT": el fichero no existe
// A line is everything up to LF, without a CR before it; a last line without
// line end counts as a line. A CR anywhere else in a line is an error:
//   ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: LAS LINEAS NO TERMINAN EN CR LF NI EN LF
class TextFileReader {
 public:
  explicit TextFileReader(const std::filesystem::path& path);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool has_data_left() const;                    // any line left, an empty one too
  bool only_blank_lines_left() const;            // every line left empty or blank (true at the end)
  std::string read_line();                       // throws at the end of the file
  FixedFields read_fixed(const Layout& layout);  // one line, read by columns

  // Free-form reads: each starts at the beginning of the next line, takes
  // values separated by blanks (tabs too), commas or line ends, goes on to
  // further lines until it has all its values (empty lines are skipped) and
  // skips the rest of its last line. A comma with no value before it on its
  // line is an error rather than a silently missing value. A read of no
  // values reads nothing.
  std::vector<FreeToken> read_free(std::size_t count);
  std::vector<double> read_reals(std::size_t count);
  std::vector<std::int64_t> read_integers(std::size_t count);
  double read_real();
  std::int64_t read_integer();
  // The values that the last free-form read of values skipped on its last
  // line; none after any other read.
  std::vector<std::string> values_left_on_line() const;
  char read_character();    // first character of the first word
  std::string read_word();  // the first blank-delimited word (commas belong to it)

  // A token converted with the same rules and messages as the reads above
  // (see parse_free_real and parse_free_integer).
  double to_real(const FreeToken& token) const;
  std::int64_t to_integer(const FreeToken& token) const;

  const std::filesystem::path& path() const;
  std::int64_t line_number() const;  // of the last line read, 0 before the first

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Standard input, UTF-8 converted to code page 1252, without its line end;
// nullopt at its end. Standard output is flushed first.
std::optional<std::string> read_console_line();
// The same from another stream (tests).
std::optional<std::string> read_console_line_from(std::FILE* input);

}  // namespace kalp
