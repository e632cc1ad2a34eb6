/*
 * Tests for the engine's text output: TextFileWriter in its in-place, atomic and extending modes,
 * and the console writer and line reader. Each test works inside the temporary folder from
 * InTemporaryFolder, where a RESULT folder exists and NORESULT does not. The file tests check the
 * exact bytes on disk after write_line, flush, close or destruction, and use names_in to show that
 * no temporary file is left behind. The console tests write to and read from a std::tmpfile stream
 * instead of a real terminal.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/common/errors.h"
#include "engine/text/text_file.h"
#include "tests/support/in_temporary_folder.h"

#include "tests/support/messages.h"

namespace kalp {
namespace {

using test_support::names_in;
using test_support::read_bytes;
using test_support::write_bytes;
using Replace = TextFileWriter::Replace;

class TextFileWriting : public test_support::InTemporaryFolder {};

using test_support::message_of;

TEST_F(TextFileWriting, EndsLinesWithCrLfAndKeepsTheBytesGiven) {
  // Both replacement modes must give the same bytes on disk.
  for (const Replace mode : {Replace::in_place, Replace::atomically}) {
    TextFileWriter writer("RESULT/1.RES", mode);
    writer.write_line(" CASO NUMERO  1");
    writer.write_line("");
    // The literal is split because "\xD1ADE" would read as one hex escape. The high bytes must
    // reach the file unchanged; only CRLF is added.
    writer.write_line(
        "A\xD1"
        "ADE \x80 \xBA\xB2");
    writer.close();
    EXPECT_EQ(read_bytes("RESULT/1.RES"),
              " CASO NUMERO  1\r\n\r\nA\xD1"
              "ADE \x80 \xBA\xB2\r\n");
  }
}

TEST_F(TextFileWriting, ReplacesAnOldFileFromItsBeginning) {
  for (const Replace mode : {Replace::in_place, Replace::atomically}) {
    // The old content is longer than the new, so an untruncated tail would show in the bytes read
    // back.
    write_bytes("RESULT/caso.MIN", "contenido antiguo, mucho mas largo\r\n");
    TextFileWriter writer("RESULT/caso.MIN", mode);
    writer.write_line("x");
    writer.close();
    EXPECT_EQ(read_bytes("RESULT/caso.MIN"), "x\r\n");
    // In atomic mode, this shows that no temporary stays beside the target.
    EXPECT_EQ(names_in("RESULT"), (std::set<std::string>{"caso.MIN"}));
  }
}

TEST_F(TextFileWriting, InPlaceFileKeepsItsLinesWithoutClose) {
  {
    // The default mode is in place: destroying the writer without close() still leaves the
    // buffered line on disk.
    TextFileWriter writer("RESULT/1.RES");
    writer.write_line("parcial");
  }
  EXPECT_EQ(read_bytes("RESULT/1.RES"), "parcial\r\n");
}

TEST_F(TextFileWriting, FlushPassesLinesOnWhileTheFileStaysOpen) {
  TextFileWriter writer("RESULT/caso.RES");
  writer.write_line("caso 1");
  // Lines sit in the writer's buffer until flush().
  EXPECT_EQ(read_bytes("RESULT/caso.RES"), "");
  writer.flush();
  EXPECT_EQ(read_bytes("RESULT/caso.RES"), "caso 1\r\n");
  writer.write_line("caso 2");
  writer.close();
  EXPECT_EQ(read_bytes("RESULT/caso.RES"), "caso 1\r\ncaso 2\r\n");
}

TEST_F(TextFileWriting, AtomicReplacementDestroyedBeforeCloseLeavesTheOldFile) {
  write_bytes("RESULT/INTEGRALES", "checkpoint anterior\r\n");
  {
    TextFileWriter writer("RESULT/INTEGRALES", Replace::atomically);
    // Each line is 43 characters plus CRLF, so 45 bytes, or 13,500,000 bytes in all. That
    // overflows the buffer, so bytes have already gone to a temporary while the target still holds
    // the old checkpoint.
    for (int k = 0; k < 300'000; ++k) writer.write_line("    1    2    3    4  0.123456789012345E+00");
    EXPECT_EQ(read_bytes("RESULT/INTEGRALES"), "checkpoint anterior\r\n");
  }
  EXPECT_EQ(read_bytes("RESULT/INTEGRALES"), "checkpoint anterior\r\n");
  EXPECT_EQ(names_in("RESULT"), (std::set<std::string>{"INTEGRALES"}));
}

// Far more than the writer's buffer, to show that the file is streamed and
// complete after close().
TEST_F(TextFileWriting, AtomicReplacementStreamsLargeFiles) {
  write_bytes("RESULT/INTEGRALES", "checkpoint anterior\r\n");
  TextFileWriter writer("RESULT/INTEGRALES", Replace::atomically);
  const std::string line = "    1    2    3    4  0.123456789012345E+00";
  for (int k = 0; k < 300'000; ++k) writer.write_line(line);
  // During the writing the folder holds exactly two names.
  EXPECT_EQ(names_in("RESULT").size(), 2u);  // the old file and the temporary
  writer.close();
  // 300,000 × (43 + 2) = 13,500,000 bytes.
  EXPECT_EQ(std::filesystem::file_size("RESULT/INTEGRALES"), 300'000 * (line.size() + 2));
  EXPECT_EQ(names_in("RESULT"), (std::set<std::string>{"INTEGRALES"}));
}

TEST_F(TextFileWriting, ReportsAFileThatCannotBeOpened) {
  write_bytes("RESULT/SOLO.RES", "protegido\r\n");
  std::filesystem::permissions("RESULT/SOLO.RES", std::filesystem::perms::owner_read);
  struct Row {
    const char* path;
    Replace mode;
    const char* message;
  };
  // Each message quotes the path and gives a reason. A missing folder is reported alike in both
  // modes.
  const Row rows[] = {
      {"NORESULT/1.RES", Replace::in_place, R"(NO SE PUEDE ABRIR EL FICHERO "NORESULT/1.RES": la carpeta no existe)"},
      {"NORESULT/1.RES", Replace::atomically, R"(NO SE PUEDE ABRIR EL FICHERO "NORESULT/1.RES": la carpeta no existe)"},
      {"RESULT", Replace::in_place, R"(NO SE PUEDE ABRIR EL FICHERO "RESULT": es una carpeta, no un fichero)"},
      {"RESULT/SOLO.RES", Replace::atomically,
       R"(NO SE PUEDE ABRIR EL FICHERO "RESULT/SOLO.RES": no hay permiso para escribir en )"
       "\xE9l"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(message_of<FileError>([&] { TextFileWriter writer(row.path, row.mode); }), row.message);
  std::filesystem::permissions("RESULT/SOLO.RES", std::filesystem::perms::owner_all);
  EXPECT_EQ(read_bytes("RESULT/SOLO.RES"), "protegido\r\n");
}

// /dev/full accepts the open and refuses every byte: a full disk on demand.
TEST_F(TextFileWriting, ReportsAFailedWrite) {
  // write_line does not fail here because the line only enters the buffer. The error surfaces at
  // close() or flush().
  TextFileWriter writer("/dev/full");
  writer.write_line("linea");
  EXPECT_EQ(message_of<FileError>([&] { writer.close(); }),
            R"(ERROR DE ESCRITURA EN EL FICHERO "/dev/full": no queda espacio en el disco)");
  TextFileWriter flushed("/dev/full");
  flushed.write_line("linea");
  EXPECT_EQ(message_of<FileError>([&] { flushed.flush(); }),
            R"(ERROR DE ESCRITURA EN EL FICHERO "/dev/full": no queda espacio en el disco)");
}

// An extension leaves the file as it was until close(), which adds its
// lines after the old content; one dropped leaves the file as it was and
// no temporary. Old contents of no bytes, a line and several megabytes.
TEST_F(TextFileWriting, AnExtensionAddsItsLinesAtClose) {
  for (const std::string& old : {std::string(), std::string("uno\r\n"), std::string(3'000'000, 'x') + "\r\n"}) {
    write_bytes("RESULT/run.RES", old);
    {
      TextFileWriter dropped("RESULT/run.RES", Replace::extending);
      dropped.write_line("dos");
      dropped.flush();
      EXPECT_EQ(read_bytes("RESULT/run.RES"), old);
    }
    EXPECT_EQ(read_bytes("RESULT/run.RES"), old);
    EXPECT_EQ(names_in("RESULT"), (std::set<std::string>{"run.RES"}));
    TextFileWriter extension("RESULT/run.RES", Replace::extending);
    extension.write_line("tres");
    extension.flush();
    EXPECT_EQ(read_bytes("RESULT/run.RES"), old);
    extension.write_line("cuatro");
    extension.close();
    // Streaming old.size() names which old content failed.
    EXPECT_EQ(read_bytes("RESULT/run.RES"), old + "tres\r\ncuatro\r\n") << old.size();
  }
}

TEST_F(TextFileWriting, LineSinkWritesLayoutsFreeFormAndBlankLines) {
  TextFileWriter writer("RESULT/1.RES");
  writer.write(Layout(R"("A",/,"B")"), {});
  writer.write(Layout("/"), {});
  writer.write_free({" "});
  writer.write_blank_lines(2);
  writer.write_blank_lines(0);
  writer.write_blank_lines(-3);
  writer.close();
  // Blank lines come out as two spaces and CRLF, as the expected bytes end. The zero and negative
  // counts sit inside this same check.
  EXPECT_EQ(read_bytes("RESULT/1.RES"), "A\r\nB\r\n\r\n\r\n  \r\n  \r\n  \r\n");
}

struct TemporaryStream {
  // The unique_ptr closes the std::tmpfile stream with fclose when the struct goes out of scope.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};
  std::string contents() const {
    // Pending output is pushed to the file and the position is returned to the start before
    // reading.
    std::fflush(file.get());
    std::rewind(file.get());
    std::string bytes;
    // c is an int so that EOF stays distinct from a 0xFF byte.
    for (int c = 0; (c = std::getc(file.get())) != EOF;) bytes += static_cast<char>(c);
    return bytes;
  }
};

TEST(Console, WritesUtf8LinesEndedByLf) {
  TemporaryStream stream;
  ConsoleWriter console(stream.file.get());
  console.write_line(
      " ( SIN EXTENSION: EL PROGRAMA A\xD1"
      "ADE .DAT )");
  console.write_blank_lines(1);
  console.write_line("\x80 \xBA \xB2");
  // Each high byte written as code page 1252 comes out as a multi-byte UTF-8 sequence. Lines end
  // in LF alone, and the blank line is two spaces.
  EXPECT_EQ(stream.contents(), " ( SIN EXTENSION: EL PROGRAMA AÑADE .DAT )\n  \n€ º ²\n");
}

TEST(Console, ReadsLinesAsCodePage1252UntilTheEndOfInput) {
  TemporaryStream stream;
  // The input mixes CRLF and LF, is UTF-8, and its last line has no line end.
  std::fputs("caso\r\nAÑADE\n\nultima", stream.file.get());
  std::rewind(stream.file.get());
  // Each line comes back in code page 1252 without its CR or LF, including the unterminated last
  // one.
  for (const char* expected : {"caso",
                               "A\xD1"
                               "ADE",
                               "", "ultima"})
    EXPECT_EQ(read_console_line_from(stream.file.get()), std::optional<std::string>(expected));
  // Once input is exhausted, every further call gives nullopt.
  EXPECT_EQ(read_console_line_from(stream.file.get()), std::nullopt);
  EXPECT_EQ(read_console_line_from(stream.file.get()), std::nullopt);
}

}  // namespace
}  // namespace kalp
