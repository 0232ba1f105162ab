#include "foundation/extensions/StringExtensions.h"

#include "foundation/text/Unicode.h"
#include "game.h"

namespace StringExtensions {
namespace {

bool isLower(char letter)
{
    return letter >= 'a' && letter <= 'z';
}

bool isAscii(char byte)
{
    return (byte & 0x80) == 0;
}

} // namespace

std::string ToTitleCase(std::string text)
{
    text = toLower(std::move(text));
    bool inWord = false;
    for (char& letter : text) {
        const bool continuesWord = isLower(letter) || !isAscii(letter) || (inWord && letter == '\'');
        if (!inWord && isLower(letter))
            letter = static_cast<char>(letter - 'a' + 'A');
        inWord = continuesWord;
    }
    return text;
}

std::string ToCamelCase(std::string text)
{
    // A blank must never land inside a character of several bytes, so those count as lower case.
    const auto lowerAt = [&](std::size_t i) { return isLower(text[i]) || !isAscii(text[i]); };
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (!lowerAt(i) && !lowerAt(i + 1) && lowerAt(i + 2))
            text.insert(++i, " ");
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (lowerAt(i) && !lowerAt(i + 1))
            text.insert(++i, " ");
    return text;
}

int CountString(std::string_view text, std::string_view part)
{
    return part.empty() ? 0 : (countOf(text) - countOf(replaceAll(std::string(text), part, ""))) / countOf(part);
}

int GetStableHashCode(std::string_view text)
{
    constexpr std::uint32_t start = 352'654'597;
    constexpr std::uint32_t oddWeight = 1'566'083'941;
    // One for the characters at even places, one for those at odd places.
    std::uint32_t halves[] = {start, start};
    const std::u16string characters = Unicode::toUtf16(text);
    for (std::size_t i = 0; i < characters.size(); ++i)
        halves[i % 2] = (halves[i % 2] * 33) ^ characters[i];
    return static_cast<int>(halves[0] + halves[1] * oddWeight);
}

} // namespace StringExtensions
