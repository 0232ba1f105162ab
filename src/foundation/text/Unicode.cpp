/*
 * Converts text between encodings without ever failing. takeCharacter removes at least one byte at
 * each call, so the loop in toUtf16 always ends.
 */
#include "foundation/text/Unicode.h"

#include <bit>

namespace Unicode {
namespace {

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence. For the bytes c3 a9 it is 2; the lead
    // yields 3, and 3 << 6 | 0x29 is e9. A plain ASCII byte counts 0 and is returned as it is.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    bool whole = length >= 2 && length <= 4 && length <= text.size();
    char32_t character = lead & (0x7f >> length);
    for (std::size_t i = 1; whole && i < length; ++i) {
        whole = (text[i] & 0xc0) == 0x80;
        character = character << 6 | (text[i] & 0x3f);
    }
    text.remove_prefix(whole ? length : 1);
    return whole ? character : lead;
}

} // namespace

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Characters from 0x10000 up need a surrogate pair: 1f600 becomes d83d and de00.
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
        }
    }
    return units;
}

std::string fromLatin1(std::string_view bytes)
{
    std::string text;
    for (const unsigned char byte : bytes) {
        // The byte e9 becomes c3 a9.
        if (byte >= 0x80)
            text += static_cast<char>(0xc0 | byte >> 6);
        text += static_cast<char>(byte < 0x80 ? byte : 0x80 | (byte & 0x3f));
    }
    return text;
}

} // namespace Unicode
