#pragma once

#include <string>
#include <string_view>

// The game's texts are UTF-8, but its stored formats and its hash count 16-bit characters.
namespace Unicode {

// A byte that is not part of a UTF-8 sequence stands for the character of its own number.
std::u16string toUtf16(std::string_view text);
// Each byte is the character of the same number.
std::string fromLatin1(std::string_view bytes);

} // namespace Unicode
