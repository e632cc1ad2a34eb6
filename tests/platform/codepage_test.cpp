#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Codepage, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(one)), one) << "byte " << byte;
    all += one;
  }
  EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
}

// Expected sequences from the Unicode code charts and Microsoft's table of
// code page 1252 (0x80 is the euro sign, 0x8A S caron, 0x9F Y diaeresis).
TEST(Codepage, MapsTheEnginesCharactersBothWays) {
  struct Row {
    const char* cp1252;
    const char* utf8;
  };
  const Row rows[] = {
      {"A\xD1"
       "ADE",
       "A\xC3\x91"
       "ADE"},                           // "AÑADE"
      {"\xBA", "\xC2\xBA"},              // "º"
      {"\xB2", "\xC2\xB2"},              // "²"
      {"\x80", "\xE2\x82\xAC"},          // "€"
      {"\x8A", "\xC5\xA0"},              // "Š"
      {"\x9F", "\xC5\xB8"},              // "Ÿ"
      {"\x81", "\xC2\x81"},              // undefined in the page, kept as U+0081
      {"FUNCI\xD3N", "FUNCI\xC3\x93N"},  // "FUNCIÓN"
  };
  for (const Row& row : rows) {
    EXPECT_EQ(cp1252_to_utf8(row.cp1252), row.utf8) << row.cp1252;
    EXPECT_EQ(utf8_to_cp1252(row.utf8), row.cp1252) << row.utf8;
  }
  EXPECT_EQ(utf8_to_cp1252("AÑADE º ² €"),
            "A\xD1"
            "ADE \xBA \xB2 \x80");
}

// The whole block 0x80..0x9F as Microsoft's table of code page 1252 gives
// it (the Unicode Consortium's CP1252.TXT), written as the characters
// themselves; the five bytes the page leaves undefined keep their C1 code
// points, as Windows' own conversion does.
TEST(Codepage, HighBlockFollowsTheStandardTable) {
  const char* const block[32] = {"€", "\u0081", "‚",      "ƒ", "„",      "…",      "†", "‡",      "ˆ", "‰", "Š",
                                 "‹", "Œ",      "\u008D", "Ž", "\u008F", "\u0090", "‘", "’",      "“", "”", "•",
                                 "–", "—",      "˜",      "™", "š",      "›",      "œ", "\u009D", "ž", "Ÿ"};
  for (int byte = 0x80; byte <= 0x9F; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(cp1252_to_utf8(one), block[byte - 0x80]) << "byte " << std::hex << byte;
    EXPECT_EQ(utf8_to_cp1252(block[byte - 0x80]), one) << "byte " << std::hex << byte;
  }
}

TEST(Codepage, MalformedOrForeignTextBecomesQuestionMarks) {
  struct Row {
    const char* utf8;
    const char* cp1252;
  };
  const Row rows[] = {
      {"\x80", "?"},              // continuation byte without a lead
      {"a\xC3", "a?"},            // sequence cut at the end
      {"\xC3(", "?("},            // lead followed by no continuation
      {"\xC0\x80", "??"},         // overlong NUL
      {"\xC0\xAF", "??"},         // overlong "/"
      {"\xE0\x80\xAF", "???"},    // overlong "/" in three bytes
      {"\xFF", "?"},              // never a UTF-8 byte
      {"\xE4\xB8\xAD", "?"},      // a character outside the page
      {"\xF0\x9F\x98\x80", "?"},  // a character beyond the basic plane
  };
  for (const Row& row : rows) EXPECT_EQ(utf8_to_cp1252(row.utf8), row.cp1252) << row.utf8;
}

}  // namespace
}  // namespace platform
