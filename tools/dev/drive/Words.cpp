/*
 * Cuts a line of a script into words and lets its reader use them up. Plain takes work from the
 * front, while flag(), option() and clause() search the whole line, so a reader pulls those out
 * before it takes words by position. A quoted word never counts as a keyword.
 */
#include "dev/Arguments.h"
#include "dev/drive/Script.h"

#include <utility>

namespace dev {

Words Words::split(std::string_view line)
{
    std::vector<Word> words;
    while (true) {
        // On a line of blanks the search gives npos, which min() turns into the length that
        // remains.
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        // `#` starts a comment only where a word could start: `a#b` is one word.
        if (line.empty() || line.front() == '#')
            return Words(std::move(words));
        const bool quoted = line.front() == '"';
        const std::size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t\r"), line.size());
        if (end == line.npos)
            throw std::runtime_error("a quote is not closed");
        // `quoted` counts as 0 or 1 here: for `"big door"` the end is 9, so 8 characters are kept
        // from index 1 and 10 are dropped below.
        words.push_back({std::string(line.substr(quoted, end - quoted)), quoted});
        line.remove_prefix(end + quoted);
    }
}

const Word& Words::peek() const
{
    if (words.empty())
        throw std::runtime_error("the line ends too early");
    return words.front();
}

bool Words::nextIs(std::string_view keyword) const
{
    return !empty() && !peek().quoted && peek().text == keyword;
}

Word Words::takeWord()
{
    Word word = peek();
    words.erase(words.begin());
    return word;
}

float Words::takeNumber()
{
    return toNumber(take());
}

bool Words::accept(std::string_view keyword)
{
    if (!nextIs(keyword))
        return false;
    takeWord();
    return true;
}

std::vector<Word>::iterator Words::find(std::string_view keyword)
{
    return std::ranges::find_if(words, [&](const Word& word) { return !word.quoted && word.text == keyword; });
}

bool Words::flag(std::string_view keyword)
{
    const auto found = find(keyword);
    if (found == words.end())
        return false;
    words.erase(found);
    return true;
}

std::optional<float> Words::option(std::string_view keyword)
{
    std::optional<Words> after = clause(keyword);
    if (!after)
        return std::nullopt;
    // Only the number belongs to the option, so the rest goes back: `within 3 to Door` leaves `to
    // Door`.
    const float value = after->takeNumber();
    words.insert(words.end(), after->words.begin(), after->words.end());
    return value;
}

std::optional<Words> Words::clause(std::string_view keyword)
{
    const auto found = find(keyword);
    if (found == words.end())
        return std::nullopt;
    // A clause runs to the end of the line. It is copied before erase() destroys those words.
    Words after({found + 1, words.end()});
    words.erase(found, words.end());
    return after;
}

Words Words::takeAll()
{
    return Words(std::exchange(words, {}));
}

void Words::expectEnd() const
{
    if (!empty())
        throw std::runtime_error("did not expect '" + text() + "'");
}

std::string Words::text() const
{
    std::string line;
    // Quotes are put back, so split() would read the same words again.
    for (const Word& word : words)
        line.append(line.empty() ? "" : " ").append(word.quoted ? '"' + word.text + '"' : word.text);
    return line;
}

} // namespace dev
