/*
 * Converts between code page 1252 bytes and UTF-8. Decoding maps bytes 0x80..0x9F through the
 * 32-entry table and every other byte to itself. Encoding decodes each UTF-8 sequence, refuses
 * malformed and overlong ones, and maps the code point back by searching the same table.
 */
#include "platform/codepage.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> high_controls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t code_point_of(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? high_controls[byte - 0x80] : char32_t{byte};
}

// Every code point from code_point_of is below 0x10000, so at most three bytes are written.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char byte_of(char32_t c) {
  // A code point in 0x80..0x9F is not passed through; it gets a byte only when the table lists it,
  // otherwise "?".
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t k = 0; k < high_controls.size(); ++k)
    if (high_controls[k] == c) return static_cast<char>(0x80 + k);
  return '?';
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) append_utf8(out, code_point_of(static_cast<unsigned char>(byte)));
  return out;
}

std::string utf8_to_cp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t k = 0;
  while (k < text.size()) {
    const auto lead = static_cast<unsigned char>(text[k]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4. A continuation byte or 0xF8 and above gives 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || k + length > text.size()) {
      out += '?';
      ++k;
      continue;
    }
    // The mask 0x7F >> length keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07
    // for 4.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool well_formed = true;
    for (int t = 1; t < length; ++t) {
      const auto next = static_cast<unsigned char>(text[k + t]);
      well_formed = well_formed && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // An overlong form ("\xC0\x80" for NUL) is malformed: it would smuggle
    // control characters and separators past checks made on the bytes.
    constexpr char32_t shortest_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
    well_formed = well_formed && c >= shortest_of_length[length];
    out += well_formed ? byte_of(c) : '?';
    // A malformed sequence skips only its lead, so later bytes are read again. For "\xC3\x28" the
    // output is "?" then "(".
    k += well_formed ? length : 1;
  }
  return out;
}

}  // namespace platform
