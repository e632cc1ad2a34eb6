/*
 * Checks TextFileReader, which reads a file line by line and keeps the number of the last line
 * taken. Besides whole lines, it reads free-form values that may span lines, blank-delimited words
 * and characters, and fixed columns through a Layout. It can also say whether only blank lines are
 * left. Every failure comes out as a FileError whose message names the file and the line and says
 * what was expected, or why the file could not be opened or read. Each test writes its bytes into
 * the fixture's temporary folder through reader_of.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/common/errors.h"
#include "engine/text/text_file.h"
#include "tests/support/in_temporary_folder.h"

#include "tests/support/messages.h"

namespace kalp {
namespace {

using test_support::write_bytes;

class TextFileReading : public test_support::InTemporaryFolder {
 protected:
  // Each call writes DATOS/caso.DAT anew with the given bytes and opens a reader on it.
  TextFileReader reader_of(std::string_view bytes) {
    write_bytes("DATOS/caso.DAT", bytes);
    return TextFileReader("DATOS/caso.DAT");
  }
};

// has_data_left stays true while any line is left, even an empty one, so "\r\n" yields one empty
// line.
std::vector<std::string> all_lines(TextFileReader& reader) {
  std::vector<std::string> lines;
  while (reader.has_data_left()) lines.push_back(reader.read_line());
  return lines;
}

// What the reader throws, or "" when it throws nothing.
using test_support::message_of;

using Lines = std::vector<std::string>;

TEST_F(TextFileReading, SplitsCrLfAndLfLinesAndKeepsALastLineWithoutLineEnd) {
  struct Row {
    std::string bytes;
    Lines lines;
  };
  // A missing final line end still yields the last line, and an empty file yields none. Bytes pass
  // unchanged, including a NUL; the NUL row is built with an explicit length, since a plain
  // literal would stop at the NUL.
  const Row rows[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\n\nb", {"a", "", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"  \r\n", {"  "}},
      {"\xD1\x80\xBA\xB2\r\n", {"\xD1\x80\xBA\xB2"}},  // code page 1252 passes unchanged
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Row& row : rows) {
    TextFileReader reader = reader_of(row.bytes);
    EXPECT_EQ(all_lines(reader), row.lines) << row.bytes;
    // Once every line has been read, line_number equals the number of lines.
    EXPECT_EQ(reader.line_number(), static_cast<std::int64_t>(row.lines.size()));
  }
}

// The reader takes the file in chunks of 1 MiB; lines and line ends cross
// their borders.
TEST_F(TextFileReading, ReadsLinesAcrossChunkBorders) {
  // The long line crosses more than one chunk border on its own.
  const std::string long_line(3'000'000, 'x');
  const std::string up_to_border(1'048'575, 'y');  // its CR ends the first chunk, its LF starts the second
  TextFileReader reader = reader_of(up_to_border + "\r\n" + long_line + "\r\nz");
  EXPECT_EQ(all_lines(reader), (Lines{up_to_border, long_line, "z"}));
}

TEST_F(TextFileReading, ReadsMillionsOfLines) {
  std::string bytes;
  // Each line holds an integer and then a real; read_integer takes the first value and the rest of
  // the line is dropped.
  for (int k = 0; k < 2'000'000; ++k) bytes += std::to_string(k) + " 1.5D0\r\n";
  TextFileReader reader = reader_of(bytes);
  std::int64_t sum = 0;
  while (reader.has_data_left()) sum += reader.read_integer();
  // The sum 0 + 1 + ... + 1999999, computed in 64 bits as 1999999 × 2000000 / 2.
  EXPECT_EQ(sum, std::int64_t{1'999'999} * 2'000'000 / 2);
  EXPECT_EQ(reader.line_number(), 2'000'000);
}

TEST_F(TextFileReading, TellsWhenOnlyBlankLinesAreLeft) {
  TextFileReader reader = reader_of("a\r\n  \r\n\t\n\r\n");
  // The first line "a" is not blank, so the answer is false before it is read.
  EXPECT_FALSE(reader.only_blank_lines_left());
  reader.read_line();
  // Lines of blanks, of a tab or of nothing still count as data for has_data_left.
  EXPECT_TRUE(reader.has_data_left());
  EXPECT_TRUE(reader.only_blank_lines_left());
  EXPECT_EQ(all_lines(reader), (Lines{"  ", "\t", ""}));
  EXPECT_TRUE(reader.only_blank_lines_left());
}

// Looking past the buffered chunk must not consume what it looked at.
TEST_F(TextFileReading, LooksForBlankLinesBeyondTheBufferWithoutConsumingThem) {
  std::string blank_lines;
  // 600000 lines of four bytes make 2.4 MB, past two chunk borders.
  for (int k = 0; k < 600'000; ++k) blank_lines += "  \r\n";
  {
    TextFileReader reader = reader_of("a\r\n" + blank_lines + "b");
    reader.read_line();
    EXPECT_FALSE(reader.only_blank_lines_left());
    // The look-ahead took nothing away: all the blank lines and "b" are still read, 600001 lines
    // in all. line_number also counts the "a".
    EXPECT_EQ(all_lines(reader).size(), 600'001u);
    EXPECT_EQ(reader.line_number(), 600'002);
  }
  // Without the trailing "b" the answer is true, and all 600000 blank lines can still be read.
  TextFileReader reader = reader_of("a\r\n" + blank_lines);
  reader.read_line();
  EXPECT_TRUE(reader.only_blank_lines_left());
  EXPECT_EQ(all_lines(reader).size(), 600'000u);
}

TEST_F(TextFileReading, FreeFormReadsSpanLinesAndSkipTheRestOfTheLast) {
  TextFileReader reader = reader_of(
      " 1, 2.5\r\n"
      "\r\n"
      "   \r\n"
      "-3E2 ,4 5 texto que sobra\r\n"
      "\t7\t8\r\n"
      "+9,\r\n"
      "10\r\n"
      "11 sobra\r\n");
  EXPECT_EQ(reader.read_reals(4), (std::vector<double>{1.0, 2.5, -300.0, 4.0}));
  EXPECT_EQ(reader.line_number(), 4);
  EXPECT_EQ(reader.values_left_on_line(), (Lines{"5", "texto", "que", "sobra"}));
  EXPECT_EQ(reader.read_integer(), 7);  // the 8 goes with the rest of its line
  EXPECT_EQ(reader.values_left_on_line(), Lines{"8"});
  // The trailing comma of "+9," ends that value, and the read goes on to the next line for 10.
  EXPECT_EQ(reader.read_integers(2), (std::vector<std::int64_t>{9, 10}));
  EXPECT_EQ(reader.values_left_on_line(), Lines{});
  EXPECT_EQ(reader.read_real(), 11.0);
  EXPECT_EQ(reader.values_left_on_line(), Lines{"sobra"});
  // Only the leftover word of the last line remains, so no data is left.
  EXPECT_FALSE(reader.has_data_left());
}

// Only a free-form read of values leaves values behind it.
TEST_F(TextFileReading, OtherReadsLeaveNoValuesOnTheirLine) {
  TextFileReader reader = reader_of("1 2\r\nE 3\r\n4 5\r\n");
  EXPECT_EQ(reader.read_integer(), 1);
  // The character read takes the line's first non-blank character and leaves nothing behind, so "
  // 3" is lost and read_line returns the third line whole.
  EXPECT_EQ(reader.read_character(), 'E');
  EXPECT_EQ(reader.values_left_on_line(), Lines{});
  EXPECT_EQ(reader.read_line(), "4 5");
  EXPECT_EQ(reader.values_left_on_line(), Lines{});
}

TEST_F(TextFileReading, FreeTokensKeepTheirLineForLaterConversion) {
  TextFileReader reader = reader_of("0.5 -1\r\nxyz\r\n");
  // The three tokens span two lines, and each keeps its text and its own line number.
  const std::vector<FreeToken> tokens = reader.read_free(3);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text, "0.5");
  EXPECT_EQ(tokens[2].text, "xyz");
  EXPECT_EQ(tokens[2].line_number, 2);
  EXPECT_EQ(reader.to_real(tokens[0]), 0.5);
  EXPECT_EQ(reader.to_integer(tokens[1]), -1);
  EXPECT_EQ(
      message_of<FileError>([&] { reader.to_integer(tokens[0]); }),
      R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO "0.5")");
  EXPECT_EQ(
      message_of<FileError>([&] { reader.to_real(tokens[2]); }),
      R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO "xyz")");
}

TEST_F(TextFileReading, WordAndCharacterReadsTakeTheFirstBlankDelimitedWord) {
  TextFileReader reader = reader_of(
      "\r\n"
      "   RHF   sobra\r\n"
      "\tgaussianas 3\r\n"
      "H2O,RHF x\r\n"
      " E\r\n");
  // Blank lines and leading blanks or tabs are skipped. A word ends at a blank, so the comma stays
  // inside "H2O,RHF", and the rest of the word's line is dropped.
  EXPECT_EQ(reader.read_word(), "RHF");
  EXPECT_EQ(reader.read_character(), 'g');
  EXPECT_EQ(reader.read_word(), "H2O,RHF");
  EXPECT_EQ(reader.read_character(), 'E');
  // " E" is the fifth line taken.
  EXPECT_EQ(reader.line_number(), 5);
}

TEST_F(TextFileReading, ReadsFixedColumns) {
  TextFileReader reader = reader_of("cabecera\r\n  GSS  12\r\n");
  reader.read_line();
  // read_fixed takes the next line, here the second, and reads it with the layout.
  const FixedFields fields = reader.read_fixed(Layout("2X,A3,I4"));
  EXPECT_EQ(fields.text(0), "GSS");
  EXPECT_EQ(fields.integer(1), 12);
}

TEST_F(TextFileReading, FieldErrorsGainTheFileAndTheLine) {
  const Layout layout("I3");
  std::string field_message;
  try {
    layout.read("abc");
  } catch (const FieldError& error) {
    field_message = error.what();
  }
  // Makes sure the bare layout did throw, so the comparison below checks a real message after the
  // prefix.
  ASSERT_NE(field_message, "");
  TextFileReader reader = reader_of("1\r\nabc\r\n");
  reader.read_line();
  // The field's message follows the file and line prefix unchanged.
  EXPECT_EQ(message_of<FileError>([&] { reader.read_fixed(layout); }),
            R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: )" + field_message);
}

TEST_F(TextFileReading, ReportsFileLineAndWhatWasExpected) {
  const std::string eleven_lines = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n";
  const auto skip_eleven = [](TextFileReader& reader) {
    for (int k = 0; k < 11; ++k) reader.read_line();
  };
  struct Row {
    std::string bytes;
    std::function<void(TextFileReader&)> read;
    const char* message;
  };
  const Row rows[] = {
      {eleven_lines + "abc\r\n",
       [&](TextFileReader& r) {
         skip_eleven(r);
         r.read_integer();
       },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 12: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO "abc")"},
      {" 1 2\r\n 3.0\r\n", [](TextFileReader& r) { r.read_integers(3); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO "3.0")"},
      {" 1.0 2.5E\r\n", [](TextFileReader& r) { r.read_reals(2); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO "2.5E")"},
      {" 1.0 O.5\r\n", [](TextFileReader& r) { r.read_reals(2); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO "O.5")"},
      {" 1,,2\r\n", [](TextFileReader& r) { r.read_integers(3); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO ",")"},
      {"1\r\n , 2\r\n", [](TextFileReader& r) { r.read_free(2); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: SE ESPERABA UN VALOR Y SE ENCONTRO ",")"},
      {eleven_lines + std::string(19, '\n'),
       [&](TextFileReader& r) {
         skip_eleven(r);
         r.read_real();
       },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 31: FIN DEL FICHERO; SE ESPERABA UN NUMERO REAL)"},
      {" 1 2\r\n", [](TextFileReader& r) { r.read_reals(3); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: FIN DEL FICHERO; SE ESPERABA UN NUMERO REAL)"},
      {"1\r\n",
       [](TextFileReader& r) {
         r.read_integer();
         r.read_integer();
       },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: FIN DEL FICHERO; SE ESPERABA UN NUMERO ENTERO)"},
      {"  \r\n\r\n", [](TextFileReader& r) { r.read_free(1); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 3: FIN DEL FICHERO; SE ESPERABA UN VALOR)"},
      {"  \r\n", [](TextFileReader& r) { r.read_character(); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: FIN DEL FICHERO; SE ESPERABA UN CARACTER)"},
      {"", [](TextFileReader& r) { r.read_word(); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: FIN DEL FICHERO; SE ESPERABA UNA PALABRA)"},
      {"a",
       [](TextFileReader& r) {
         r.read_line();
         r.read_line();
       },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: FIN DEL FICHERO; SE ESPERABA UNA LINEA)"},
      {"", [](TextFileReader& r) { r.read_fixed(Layout("I3")); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: FIN DEL FICHERO; SE ESPERABA UNA LINEA)"},
  };
  for (const Row& row : rows) {
    // Each row gets a fresh file and a fresh reader.
    TextFileReader reader = reader_of(row.bytes);
    EXPECT_EQ(message_of<FileError>([&] { row.read(reader); }), row.message);
  }
}

// A CR that does not end its line with the LF after it: lines ended by CR
// alone, as old Mac files end them, would otherwise read as one line.
TEST_F(TextFileReading, RefusesLinesThatDoNotEndInCrLfOrLf) {
  struct Row {
    std::string bytes;
    std::function<void(TextFileReader&)> read;
    const char* message;
  };
  // The line named is the one holding the lone CR. A CR directly before a CR LF also counts as
  // lone.
  const Row rows[] = {
      {"a\rb\rc\r", [](TextFileReader& r) { r.read_line(); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: LAS LINEAS NO TERMINAN EN CR LF NI EN LF)"},
      {" 1\r 2\r", [](TextFileReader& r) { r.read_integers(2); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: LAS LINEAS NO TERMINAN EN CR LF NI EN LF)"},
      {"a\r\nb\rc\r\n",
       [](TextFileReader& r) {
         r.read_line();
         r.read_line();
       },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 2: LAS LINEAS NO TERMINAN EN CR LF NI EN LF)"},
      {"a\r\r\n", [](TextFileReader& r) { r.read_word(); },
       R"(ERROR DE LECTURA EN EL FICHERO "DATOS/caso.DAT", LINEA 1: LAS LINEAS NO TERMINAN EN CR LF NI EN LF)"},
  };
  for (const Row& row : rows) {
    TextFileReader reader = reader_of(row.bytes);
    EXPECT_EQ(message_of<FileError>([&] { row.read(reader); }), row.message) << row.bytes;
  }
}

TEST_F(TextFileReading, ReportsAFileThatCannotBeOpened) {
  // Writing an empty file creates the DATOS folder, so a missing file inside it and a missing
  // folder give different reasons.
  write_bytes("DATOS/caso.DAT", "");
  struct Row {
    std::filesystem::path path;
    const char* message;
  };
  // A path given with a backslash is reported with a forward slash, and a folder given in place of
  // a file is reported as a folder.
  const Row rows[] = {
      {"DATOS/nada.DAT", R"(NO SE PUEDE ABRIR EL FICHERO "DATOS/nada.DAT": el fichero no existe)"},
      {"NODATOS/caso.DAT", R"(NO SE PUEDE ABRIR EL FICHERO "NODATOS/caso.DAT": la carpeta no existe)"},
      {"DATOS\\nada.DAT", R"(NO SE PUEDE ABRIR EL FICHERO "DATOS/nada.DAT": el fichero no existe)"},
      {"DATOS", R"(NO SE PUEDE ABRIR EL FICHERO "DATOS": es una carpeta, no un fichero)"},
  };
  // The constructor opens the file, so an open failure is thrown there and no reader is made.
  for (const Row& row : rows) EXPECT_EQ(message_of<FileError>([&] { TextFileReader reader(row.path); }), row.message);
}

// Reading the start of a process's own memory fails in the kernel: a read
// error made on demand.
TEST_F(TextFileReading, ReportsAFailedRead) {
  TextFileReader reader("/proc/self/mem");
  EXPECT_EQ(message_of<FileError>([&] { reader.has_data_left(); }),
            R"(ERROR DE LECTURA EN EL FICHERO "/proc/self/mem", LINEA 1: error de entrada o salida del disco)");
}

}  // namespace
}  // namespace kalp
