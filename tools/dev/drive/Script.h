#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dev {

struct Word {
    std::string text;
    // A quoted word is always plain text, never a keyword or a number.
    bool quoted = false;
};

// The words of one step, taken from the front. Asking for what is not there throws std::runtime_error.
class Words {
public:
    explicit Words(std::vector<Word> words = {}) : words(std::move(words)) {}
    // Splits at spaces outside double quotes, and drops a comment.
    static Words split(std::string_view line);

    bool empty() const { return words.empty(); }
    const Word& peek() const;
    bool nextIs(std::string_view keyword) const;
    Word takeWord();
    std::string take() { return takeWord().text; }
    float takeNumber();
    // Takes the next word if it is that keyword.
    bool accept(std::string_view keyword);

    // These take a keyword out from anywhere: alone, with the number after it, or with everything after it.
    bool flag(std::string_view keyword);
    std::optional<float> option(std::string_view keyword);
    std::optional<Words> clause(std::string_view keyword);

    Words takeAll();
    void expectEnd() const;
    std::string text() const;

private:
    std::vector<Word>::iterator find(std::string_view keyword);

    std::vector<Word> words;
};

struct Step {
    // "file:line", followed by the includes and loop rows that led there.
    std::string where;
    Words words;
    // Of an `if` or a `while`: how many of the following steps belong to it.
    std::size_t bodyLength = 0;
};

// Reads a journey into a flat list: includes are read, `for` and `repeat` unrolled and $names filled in.
// Throws "file:line: what is wrong".
std::vector<Step> readJourney(const std::filesystem::path& file);

} // namespace dev
