/*
 * Tests two groups of functions. resolve_path maps a name typed with either separator onto a base
 * folder, matching each existing component whatever the case of its ASCII letters, and throws
 * PathError for names that would leave the folder. AtomicFile and write_file_atomically write into
 * a uniquely named temporary beside the target and rename it over the target on commit. A
 * replacement also removes leftover temporaries of that target whose writing process has ended,
 * and has_temporary_form recognises that temporary name form. Each fixture works in its own
 * TemporaryFolder.
 */
#include "platform/windows_path.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "tests/support/ended_process.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using test_support::names_in;
using test_support::read_bytes;
using test_support::TemporaryFolder;
using test_support::write_bytes;

// Every test starts with RESULT/X.RES holding "old" in a new folder.
class ResolvePath : public ::testing::Test {
 protected:
  ResolvePath() {
    std::filesystem::create_directory(folder / "RESULT");
    write_bytes(folder / "RESULT" / "X.RES", "old");
  }
  TemporaryFolder folder;
};

TEST_F(ResolvePath, FindsExistingComponentsWhateverTheirCase) {
  // Backslashes and slashes both separate components, and doubled separators count as one.
  for (const char* name : {"result\\x.res", "RESULT/X.RES", "Result\\X.res", "result//x.res", "result\\\\x.res"})
    EXPECT_EQ(resolve_path(folder.path(), name), folder / "RESULT" / "X.RES") << name;
}

TEST_F(ResolvePath, MissingComponentsKeepTheGivenSpelling) {
  struct Row {
    const char* name;
    std::filesystem::path expected;
  };
  // In the last row the existing X.RES takes its on-disk case and the missing "y" below it stays
  // as typed.
  for (const Row& row : {Row{"result\\New.Res", "RESULT/New.Res"}, Row{"datos\\caso.DAT", "datos/caso.DAT"},
                         Row{"Nuevo/Sub/RESULT", "Nuevo/Sub/RESULT"}, Row{"result\\x.res\\y", "RESULT/X.RES/y"}})
    EXPECT_EQ(resolve_path(folder.path(), row.name), folder.path() / row.expected) << row.name;
}

TEST_F(ResolvePath, WritingThroughTheResolvedPathReplacesRatherThanDuplicates) {
  // Resolution finds the existing X.RES, so the write replaces it instead of creating x.res beside
  // it.
  write_file_atomically(resolve_path(folder.path(), "result\\x.res"), "new");
  EXPECT_EQ(names_in(folder / "RESULT"), (std::set<std::string>{"X.RES"}));
  EXPECT_EQ(read_bytes(folder / "RESULT" / "X.RES"), "new");
}

TEST_F(ResolvePath, PrefersTheExactSpellingElseTheFirstInByteOrder) {
  // Three names differ only in case. An exact spelling wins, otherwise the smallest in byte order:
  // "aBc" finds "ABC", since 'B' (0x42) sorts before 'b' (0x62).
  for (const char* name : {"abc", "Abc", "ABC"}) write_bytes(folder / name, name);
  struct Row {
    const char* name;
    const char* found;
  };
  for (const Row& row : {Row{"abc", "abc"}, Row{"Abc", "Abc"}, Row{"ABC", "ABC"}, Row{"aBc", "ABC"}})
    EXPECT_EQ(resolve_path(folder.path(), row.name), folder / row.found) << row.name;
}

// Only ASCII letters fold: code page 1252 "Ñ" (0xD1) and "ñ" (0xF1) differ.
TEST_F(ResolvePath, FoldsAsciiLettersOnly) {
  write_bytes(folder / "A\xD1O.DAT", "");
  EXPECT_EQ(resolve_path(folder.path(), "a\xD1o.dat"), folder / "A\xD1O.DAT");
  EXPECT_EQ(resolve_path(folder.path(), "a\xF1o.dat"), folder / "a\xF1o.dat");
}

// With an empty base the result stays a relative path.
TEST_F(ResolvePath, WorksBelowAnEmptyBase) {
  EXPECT_EQ(resolve_path("", "a\\b.txt"), std::filesystem::path("a/b.txt"));
}

TEST_F(ResolvePath, RefusesNamesThatLeaveTheirFolder) {
  struct Row {
    std::string name;
    const char* message;
  };
  // Names with ".", "..", a root, a drive, a trailing separator or no text at all are refused. The
  // message quotes the name with each control byte, NUL and DEL shown as '?'.
  const Row rows[] = {
      {"..\\x.DAT", R"(NOMBRE DE FICHERO NO VALIDO: "..\x.DAT")"},
      {"datos/../../x", R"(NOMBRE DE FICHERO NO VALIDO: "datos/../../x")"},
      {"result\\..", R"(NOMBRE DE FICHERO NO VALIDO: "result\..")"},
      {"a/./b", R"(NOMBRE DE FICHERO NO VALIDO: "a/./b")"},
      {".", R"(NOMBRE DE FICHERO NO VALIDO: ".")"},
      {"/etc/passwd", R"(NOMBRE DE FICHERO NO VALIDO: "/etc/passwd")"},
      {"\\x.DAT", R"(NOMBRE DE FICHERO NO VALIDO: "\x.DAT")"},
      {"C:x.DAT", R"(NOMBRE DE FICHERO NO VALIDO: "C:x.DAT")"},
      {"c:\\x.DAT", R"(NOMBRE DE FICHERO NO VALIDO: "c:\x.DAT")"},
      {"result\\", R"(NOMBRE DE FICHERO NO VALIDO: "result\")"},
      {"", R"(NOMBRE DE FICHERO NO VALIDO: "")"},
      {std::string("a\0b", 3), R"(NOMBRE DE FICHERO NO VALIDO: "a?b")"},
      {"x\x1B[2J.DAT", R"(NOMBRE DE FICHERO NO VALIDO: "x?[2J.DAT")"},
      {"x\tDAT\x7F", R"(NOMBRE DE FICHERO NO VALIDO: "x?DAT?")"},
  };
  for (const Row& row : rows) {
    try {
      resolve_path(folder.path(), row.name);
      ADD_FAILURE() << "accepted " << row.name;
    } catch (const PathError& error) {
      EXPECT_STREQ(error.what(), row.message);
    }
  }
}

TEST(PlainFileName, AcceptsOneNameWithoutSeparatorsOrControls) {
  for (const char* name : {"caso", "X.RES", "a..b", "...",
                           "A\xD1"
                           "ADE",
                           "con espacio"})
    EXPECT_TRUE(is_plain_file_name(name)) << name;
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "\\", "C:x", "a:b", "a\tb", "a\nb", "a\x7F"})
    EXPECT_FALSE(is_plain_file_name(name)) << name;
  EXPECT_FALSE(is_plain_file_name(std::string_view("a\0b", 3)));
}

class AtomicReplace : public ::testing::Test {
 protected:
  // folder is declared before target, so target's initializer finds the folder already made.
  AtomicReplace() { write_bytes(target, "old content"); }
  TemporaryFolder folder;
  std::filesystem::path target = folder / "X.RES";
};

TEST_F(AtomicReplace, ReplacesTheWholeFileAndLeavesNoTemporary) {
  write_file_atomically(target, "new");
  EXPECT_EQ(read_bytes(target), "new");
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"X.RES"}));
  // The explicit length keeps the NUL, and CR LF must come back unchanged.
  write_file_atomically(folder / "NEW.RES", std::string("a\r\n\0b", 5));
  EXPECT_EQ(read_bytes(folder / "NEW.RES"), std::string("a\r\n\0b", 5));
}

TEST_F(AtomicReplace, StreamsIntoATemporaryBesideTheTarget) {
  // Each write goes to the temporary, and the target keeps its old bytes until commit; 1000 writes
  // of 10 bytes give 10000.
  AtomicFile file(target);
  EXPECT_EQ(file.temporary().parent_path(), target.parent_path());
  for (int k = 0; k < 1000; ++k) file.write("0123456789");
  EXPECT_EQ(read_bytes(target), "old content");
  EXPECT_TRUE(std::filesystem::exists(file.temporary()));
  file.commit();
  EXPECT_EQ(read_bytes(target).size(), 10000u);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"X.RES"}));
}

TEST_F(AtomicReplace, TwoWritersOfOneTargetUseDifferentTemporaries) {
  // Each writer gets its own temporary, so the last commit decides the content.
  AtomicFile first(target);
  AtomicFile second(target);
  EXPECT_NE(first.temporary(), second.temporary());
  first.write("first");
  second.write("second");
  first.commit();
  second.commit();
  EXPECT_EQ(read_bytes(target), "second");
}

// A writer killed mid-file leaves its temporary; the next replacement of
// that target removes it, and nothing else: not a running process's
// temporary, not another file's, not a name of another form.
TEST_F(AtomicReplace, RemovesTheTemporariesOfEndedWritersOfItsTargetOnly) {
  // A reaped child's id belongs to no running process, while the test's own id stays in use.
  const std::string ended = std::to_string(test_support::id_of_an_ended_process());
  const std::string running = std::to_string(::getpid());
  struct Row {
    std::string name;
    bool removed;
  };
  // Only the exact form "<target>.<ended id>.<counter>.tmp" is removed. Another case of the
  // target, a zero-padded id, an extra component or id 0 keep the file.
  const std::vector<Row> rows = {
      {"X.RES." + ended + ".0.tmp", true},     {"X.RES." + ended + ".17.tmp", true},
      {"X.RES." + running + ".99.tmp", false}, {"Y.RES." + ended + ".0.tmp", false},
      {"x.res." + ended + ".0.tmp", false},    {"X.RES." + ended + ".tmp", false},
      {"X.RES.0" + ended + ".0.tmp", false},   {"X.RES." + ended + ".0.tmp.bak", false},
      {"X.RES.1." + ended + ".0.tmp", false},  {"X.RES.0.0.tmp", false},
  };
  for (const Row& row : rows) write_bytes(folder / row.name, "left");
  write_file_atomically(target, "new");
  std::set<std::string> kept{"X.RES"};
  for (const Row& row : rows)
    if (!row.removed) kept.insert(row.name);
  EXPECT_EQ(names_in(folder.path()), kept);
  EXPECT_EQ(read_bytes(target), "new");
}

// The form that a program refuses for a file of its own, lest the clean-up
// above take it: every temporary a replacement makes has it.
TEST_F(AtomicReplace, TellsTheFormOfItsTemporaries) {
  const AtomicFile file(target);
  EXPECT_TRUE(has_temporary_form(file.temporary().filename().string())) << file.temporary();
  // The name part may hold dots and spaces, "TMP" matches in any case, and a zero-padded number is
  // accepted here.
  for (const char* name : {"x.1.2.tmp", "X.INT.123.45.TMP", "a b.0.0.Tmp", "x.01.2.tmp"})
    EXPECT_TRUE(has_temporary_form(name)) << name;
  for (const char* name : {"x.1.tmp", ".1.2.tmp", "x.1.2.tmp.bak", "x.a.2.tmp", "x..2.tmp", "x.1..tmp", "x.1.2tmp",
                           "x.1.2.tmpx", "x.-1.2.tmp", "caso.int", ".tmp", ""})
    EXPECT_FALSE(has_temporary_form(name)) << name;
}

TEST_F(AtomicReplace, DestructionBeforeCommitLeavesTheOldFile) {
  {
    // Destroying the file without commit leaves no temporary behind.
    AtomicFile file(target);
    file.write("half-written");
  }
  EXPECT_EQ(read_bytes(target), "old content");
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"X.RES"}));
}

TEST_F(AtomicReplace, MissingFolderThrowsNamingTheTarget) {
  const std::filesystem::path missing = folder / "NOFOLDER" / "X.RES";
  try {
    write_file_atomically(missing, "new");
    ADD_FAILURE() << "no error";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    // The message is the target path followed by the system's error text.
    EXPECT_EQ(error.what(), missing.string() + ": No such file or directory");
  }
}

// Windows refuses to replace a read-only file; so do we, also for root.
TEST_F(AtomicReplace, RefusesAReadOnlyTargetAndKeepsIt) {
  // Write permission is taken away only for this call, and restored at 462 so the content can be
  // read and the folder removed.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read);
  try {
    write_file_atomically(target, "new");
    ADD_FAILURE() << "no error";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::permission_denied);
    EXPECT_EQ(error.what(), target.string() + ": Permission denied");
  }
  std::filesystem::permissions(target, std::filesystem::perms::owner_all);
  EXPECT_EQ(read_bytes(target), "old content");
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"X.RES"}));
}

TEST_F(AtomicReplace, FailedRenameRemovesTheTemporary) {
  std::filesystem::create_directory(folder / "DIR");
  write_bytes(folder / "DIR" / "inside", "");
  // The target is a non-empty directory, so the rename in commit fails; the commit throws and
  // takes its temporary away.
  AtomicFile file(folder / "DIR");
  file.write("x");
  EXPECT_THROW(file.commit(), std::system_error);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"DIR", "X.RES"}));
}

}  // namespace
}  // namespace platform
