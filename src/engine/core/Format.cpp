/*
 * Turns numbers, vectors and colours into text, parses numbers back, and offers small string
 * helpers. Vectors and colours come out as bracketed lists, a form in which Node reads them too.
 * trimmed() and split() return views into the caller's text, which must outlive them, while the
 * other editing helpers return new strings.
 */
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

template <class Number>
bool parseWhole(std::string_view text, Number& value)
{
    // from_chars accepts a minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Stopping before the end is a failure, so "1.5" is no int and "3 " is no number. The finite
    // test refuses "inf" and "nan", which from_chars reads as floats. On failure `value` keeps
    // what it had.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::string shiftLetters(std::string text, char from, char to)
{
    for (char& letter : text)
        if (letter >= from && letter < from + 26)
            letter = static_cast<char>(letter - from + to);
    return text;
}

} // namespace

std::string toText(float value)
{
    // Seven digits hide the noise of binary fractions: 0.1f gives 0.1, where nine would give
    // 0.100000001.
    return fmt::format("{:.7g}", value);
}

std::string toText(Vec2 value)
{
    return fmt::format("[{:.6g}, {:.6g}]", value.x, value.y);
}

std::string toText(Vec3 value)
{
    return fmt::format("[{:.6g}, {:.6g}, {:.6g}]", value.x, value.y, value.z);
}

std::string toText(Color value)
{
    return fmt::format("[{:.3g}, {:.3g}, {:.3g}, {:.3g}]", value.r, value.g, value.b, value.a);
}

bool parseNumber(std::string_view text, float& value)
{
    return parseWhole(text, value);
}

bool parseNumber(std::string_view text, int& value)
{
    return parseWhole(text, value);
}

std::string toLower(std::string text)
{
    return shiftLetters(std::move(text), 'A', 'a');
}

std::string toUpper(std::string text)
{
    return shiftLetters(std::move(text), 'a', 'A');
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Without the test for npos, substr() would throw on a text of blanks.
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replaceAll(std::string text, std::string_view part, std::string_view replacement)
{
    // An empty part is found at every position, so the loop would never end.
    if (part.empty())
        return text;
    // The search resumes behind the replacement, so one that contains `part` is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + replacement.size()))
        text.replace(at, part.size(), replacement);
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is always a piece, so an empty text gives one empty piece
    // and "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

} // namespace engine
