/*
 * Turns command-line words into numbers, points and sizes, and hands options out of a word list
 * that shrinks as they are asked for. The free functions parse one piece of text and throw a
 * message that quotes it, apart from the list parser, which answers bad text with an empty list.
 * The typed getters build on the plain option lookup, so a value is removed from the list before
 * it is parsed. The final call for the leftover words has to come after the option queries, since
 * it rejects what still starts with a dash.
 */
#include "dev/Arguments.h"

#include "engine/core/Format.h"

#include <fmt/core.h>

namespace dev {

float toNumber(std::string_view text)
{
    float value = 0;
    if (!parseNumber(text, value))
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return value;
}

int toWholeNumber(std::string_view text)
{
    int value = 0;
    if (!parseNumber(text, value))
        throw std::runtime_error(fmt::format("'{}' is not a whole number", text));
    return value;
}

std::vector<float> toNumbers(std::string_view text)
{
    // The first and last characters go together: "[1,2,3]" has 7 characters, and the 5 from index
    // 1 on are "1,2,3".
    if (text.size() > 2 && contains("([", text.substr(0, 1)))
        text = text.substr(1, text.size() - 2);
    std::vector<float> numbers;
    // The slot is appended first and parsed into, so a piece that fails leaves a stray entry;
    // returning a new empty list drops it along with the good ones.
    for (const std::string_view piece : split(text, ','))
        if (!parseNumber(trimmed(piece), numbers.emplace_back()))
            return {};
    return numbers;
}

Vec3 toPoint(std::string_view text)
{
    const std::vector<float> numbers = toNumbers(text);
    if (numbers.size() != 3)
        throw std::runtime_error(fmt::format("'{}' is not a point such as 1,2,3", text));
    return {numbers[0], numbers[1], numbers[2]};
}

Size Size::parse(std::string_view text)
{
    const auto sides = split(text, 'x');
    // Without an x both ends are the same piece, so "512" gives 512 by 512. "1x2x3" parses as 1
    // and 3 here, and the count below turns it down.
    const Size size{toWholeNumber(sides.front()), toWholeNumber(sides.back())};
    if (sides.size() > 2 || size.width < 1 || size.height < 1)
        throw std::runtime_error(fmt::format("'{}' is not a size such as 1280x720", text));
    return size;
}

bool Arguments::flag(std::string_view name)
{
    // Removes every occurrence, so a flag given twice leaves nothing behind for rest() to reject.
    return std::erase(words, name) > 0;
}

std::optional<std::string> Arguments::option(std::string_view name)
{
    const auto found = std::ranges::find(words, name);
    if (found == words.end())
        return std::nullopt;
    if (found + 1 == words.end())
        throw std::runtime_error(fmt::format("{} needs a value", name));
    // Copied out before the erase, which moves later words into these places.
    std::string value = found[1];
    words.erase(found, found + 2);
    return value;
}

std::vector<std::string> Arguments::options(std::string_view name)
{
    std::vector<std::string> values;
    while (const auto value = option(name))
        values.push_back(*value);
    return values;
}

float Arguments::number(std::string_view name, float fallback)
{
    const auto value = option(name);
    return value ? toNumber(*value) : fallback;
}

int Arguments::wholeNumber(std::string_view name, int fallback)
{
    const auto value = option(name);
    return value ? toWholeNumber(*value) : fallback;
}

std::vector<std::string> Arguments::rest() const
{
    // A negative number left among the words, such as -5, counts as an unknown option too.
    for (const std::string& word : words)
        if (word.starts_with('-'))
            throw std::runtime_error(fmt::format("unknown option {}", word));
    return words;
}

} // namespace dev
