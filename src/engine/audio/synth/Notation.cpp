/*
 * Turns the text of chord rows and note patterns into numbers. Text is split into words, a pitch
 * class is taken off the front of each name, and the rest is looked up or parsed; a word that does
 * not fit goes to the node's fail. A written note counts up from its octave's C, whereas chords
 * are folded around that C by keyAround. Patterns know nothing of chords: a strike keeps only the
 * number of a tone, which a Chord turns into a key later.
 */
#include "engine/audio/synth/Notation.h"

#include "engine/audio/synth/Score.h"
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <map>

namespace engine::synth {
namespace {

const std::map<std::string_view, std::vector<int>> qualities{
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"5", {0, 7}},
    {"dim", {0, 3, 6}},       {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},
    {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},   {"add9", {0, 4, 7, 14}},
    {"madd9", {0, 3, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};

// Takes a letter and its sharp or flat off the front of the text.
std::optional<int> takePitchClass(std::string_view& text)
{
    // The place in this string is the number of semitones above C: D is 2, A is 9. With an
    // accidental the result runs from -1 (Cb) to 12 (B#), so callers must cope with both.
    const std::size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (letter == text.npos)
        return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental != 0);
    return static_cast<int>(letter) + accidental;
}

// The key of that pitch class from the G below the octave's C to the F sharp above it.
int keyAround(int pitchClass, int octave)
{
    // Adding 17 keeps the remainder from going negative for Cb and makes it wrap at G. In octave
    // 4, G gives 60 - 5 = 55 and F sharp 60 + 6 = 66.
    return 12 * (octave + 1) + (pitchClass + 17) % 12 - 5;
}

std::vector<std::string_view> wordsOf(const Node& text)
{
    std::vector<std::string_view> words;
    for (const std::string_view piece : split(text.text(), ' '))
        if (const std::string_view word = trimmed(piece); !word.empty() && word != "|")
            words.push_back(word);
    if (words.empty())
        text.fail("there is nothing to play");
    return words;
}

Pattern::Strike strikeNamed(std::string_view name, const Node& text)
{
    using enum Pattern::Strike::Kind;
    if (const auto found = keyNamed(name))
        return {key, *found};
    if (int tone = 0; parseNumber(name, tone) && tone >= 1 && tone <= 12)
        return {chordTone, tone - 1};
    if (name != "c" && name != "x" && name != "o")
        text.fail(fmt::format("'{}' is not a note (C4), a tone of the chord (1), c, x, o, - or .", name));
    return {name == "c" ? chord : name == "x" ? hit : softHit};
}

} // namespace

float frequencyOf(int key)
{
    return 440 * semitoneRatio(static_cast<float>(key - 69));
}

std::optional<int> keyNamed(std::string_view name)
{
    const auto pitchClass = takePitchClass(name);
    // Exactly one digit must remain after the pitch class. The accidental does not wrap: C4 is 60
    // and Cb4 is 59.
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '9')
        return std::nullopt;
    return 12 * (name[0] - '0' + 1) + *pitchClass;
}

int Chord::key(int tone, int octave) const
{
    // Tone 3 of a triad is its root again, 12 keys up: for Am in octave 4, 57 becomes 69.
    return keyAround(root, octave) + intervals[tone % countOf(intervals)] + 12 * (tone / countOf(intervals));
}

std::vector<int> Chord::voicing(int octave) const
{
    // Sevenths and ninths go above the triad, where they do not rub against it.
    std::vector<int> keys;
    // Each tone is folded by itself, so keys need not rise: in octave 4, Am gives 57, 60, 64 and F
    // gives 65, 57, 60.
    for (const int interval : intervals)
        keys.push_back(keyAround(root + interval, keys.size() < 3 ? octave : octave + 1));
    return keys;
}

std::vector<Chord> readChords(const Node& text)
{
    std::vector<Chord> chords;
    for (const std::string_view word : wordsOf(text)) {
        std::string_view quality = word;
        const auto root = takePitchClass(quality);
        // Nothing left after the root means a major chord, the empty entry of the table.
        if (!root || !qualities.contains(quality))
            text.fail(fmt::format("unknown chord '{}'", word));
        chords.push_back({*root, qualities.at(quality)});
    }
    return chords;
}

Pattern readPattern(const Node& text)
{
    Pattern pattern;
    bool holding = false;
    for (const std::string_view word : wordsOf(text)) {
        const std::string_view name = word.substr(0, word.find(':'));
        float steps = 1;
        if (name != word && !(parseNumber(word.substr(name.size() + 1), steps) && steps >= 0.1f))
            text.fail(fmt::format("expected a number of steps after the colon of '{}'", word));
        if (name == ".") {
            holding = false;
        } else if (name != "-") {
            Pattern::Strike& strike = pattern.strikes.emplace_back(strikeNamed(name, text));
            strike.step = pattern.steps;
            strike.steps = steps;
            holding = true;
        } else if (holding) {
            // In "E5 - D5 ." the E5 lasts 2 steps and D5 starts at step 2. After a rest or at the
            // start there is nothing to hold, and the dash only takes up time.
            pattern.strikes.back().steps += steps;
        }
        pattern.steps += steps;
    }
    return pattern;
}

} // namespace engine::synth
