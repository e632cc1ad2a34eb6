#include "platform/ascii_case.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform {
namespace {

struct Pair {
  std::string_view a;
  std::string_view b;
  bool same;
};

// Only A-Z and a-z fold: the neighbours of the letters that differ by the
// same bit, and the accented letters in UTF-8 and in code page 1252, do not.
TEST(AsciiCase, FoldsTheAsciiLettersAlone) {
  const Pair pairs[] = {
      {"RESULT/HE5.MIN", "result/he5.min", true},
      {"Datos", "dATOS", true},
      {"@[\\]^_", "`{|}~\x7f", false},
      {"\xc3\x91"
       "a",
       "\xc3\xb1"
       "A",
       false},                  // Ña, ña in UTF-8
      {"\xc9", "\xe9", false},  // É, é in code page 1252
      {"datos", "dato", false},
      {"", "", true},
  };
  for (const Pair& pair : pairs) {
    EXPECT_EQ(equal_ignoring_ascii_case(pair.a, pair.b), pair.same) << pair.a << " | " << pair.b;
    EXPECT_EQ(ascii_lower(pair.a) == ascii_lower(pair.b), pair.same) << pair.a << " | " << pair.b;
  }
  EXPECT_EQ(ascii_lower("Ñ.DAT"), "Ñ.dat");
}

TEST(AsciiCase, EndingsMatchWhateverTheirCase) {
  EXPECT_TRUE(ends_with_ignoring_ascii_case("he5.dat.12.34.TMP", ".tmp"));
  EXPECT_TRUE(ends_with_ignoring_ascii_case(".tmp", ".TMP"));
  EXPECT_FALSE(ends_with_ignoring_ascii_case("tmp", ".tmp"));
  EXPECT_FALSE(ends_with_ignoring_ascii_case("he5.tmq", ".tmp"));
}

}  // namespace
}  // namespace platform
