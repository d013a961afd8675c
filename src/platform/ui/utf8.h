// Conversions between UTF-8 and one number for each character.
#pragma once

#include <string>
#include <string_view>

namespace kestrava {

// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace kestrava
