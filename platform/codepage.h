#pragma once
// Code page 1252 is the byte encoding of every file the two programs share;
// the console and the program's source texts are UTF-8.
#include <string>
#include <string_view>

namespace platform {

// Each byte becomes its UTF-8 sequence. The five bytes that code page 1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 etc., as
// Windows does, so that every byte string round-trips.
std::string cp1252_to_utf8(std::string_view bytes);

// Characters outside code page 1252 (and malformed UTF-8) become "?".
std::string utf8_to_cp1252(std::string_view text);

}  // namespace platform
