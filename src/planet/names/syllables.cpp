/*
 * Holds the letter tables, draws from them and swaps out listed words. The tables are views of
 * constant arrays in this file, and the callers decide which one to draw from.
 */
#include "planet/names/syllables.h"

namespace syllables {
namespace {

constexpr std::string_view singles[] = {"q", "w", "r", "t", "p", "s", "d", "f", "g", "h",
                                        "j", "k", "l", "z", "x", "c", "v", "b", "n", "m"};
constexpr std::string_view clusters[] = {"th", "ng", "ps", "sp", "ch", "sh", "sk", "st", "ts", "sc", "ll"};
constexpr std::string_view allVowels[] = {"a", "e", "u", "i", "o", "y"};

using Swap = std::pair<std::string_view, std::string_view>;

// Applied in order; scan names go without the last.
constexpr Swap swaps[] = {{"fuck", "funk"}, {"fuk", "fen"},   {"shit", "shil"}, {"cunt", "cant"},   {"kunt", "kant"},
                          {"cock", "cork"}, {"dik", "din"},   {"tits", "tils"}, {"penis", "peris"}, {"anus", "arus"},
                          {"pusy", "pury"}, {"cum", "cam"},   {"rape", "rafe"}, {"fag", "fal"},     {"nig", "nim"},
                          {"kike", "kile"}, {"coon", "coen"}, {"gook", "goel"}, {"dyke", "dyne"},   {"nazi", "nari"},
                          {"homo", "holo"}};

// Each pair works on the result of the one before, so the order of the list can matter.
std::string filter(std::string name, std::span<const Swap> list)
{
    for (const auto& [listed, replacement] : list)
        name = replaceAll(std::move(name), listed, replacement);
    return name;
}

} // namespace

// Set at compile time, so other files can use the tables even while their own globals are being
// initialised.
constinit const Table consonants = singles;
constinit const Table consonants2 = clusters;
constinit const Table vowels = allVowels;
// Dropping "y" relies on it being the last of the six vowels.
constinit const Table vowels2 = Table(allVowels).first(5);

// The table must not be empty, since an index is drawn from 0 to its size minus one.
std::string pick(Table table)
{
    return std::string(table[Random::range(0, countOf(table))]);
}

std::string vowelRun(bool mayDouble, int syllableCount)
{
    std::string run = pick(vowels);
    // With three syllables or a first "y" the run stays at one vowel, and no second draw is made.
    if (mayDouble && syllableCount <= 2 && run != "y")
        run += pick(vowels2);
    return run;
}

std::string filterPlaceName(std::string name)
{
    return filter(std::move(name), swaps);
}

std::string filterScanName(std::string name)
{
    return filter(std::move(name), std::span(swaps).first(std::size(swaps) - 1));
}

} // namespace syllables
