#include "engine/paint/KerningTable.h"

namespace engine {
namespace {

// The table starts with its version and its number of subtables; a subtable with its length and its format.
constexpr std::size_t headerSize = 8;
constexpr std::uint32_t version1 = 0x10000;
constexpr unsigned pairFormat = 0;
constexpr unsigned classFormat = 2;

} // namespace

int KerningTable::between(unsigned left, unsigned right) const
{
    std::size_t subtable = headerSize;
    for (unsigned remaining = longWord(0) == version1 ? word(6) : 0; remaining > 0; --remaining) {
        const unsigned format = word(subtable + 4);
        const int amount = format == pairFormat    ? fromPairs(subtable, left, right)
                           : format == classFormat ? fromClasses(subtable, left, right)
                                                   : 0;
        // Single pairs come first, as exceptions to the classes.
        if (amount != 0)
            return amount;
        subtable += longWord(subtable);
    }
    return 0;
}

int KerningTable::fromPairs(std::size_t subtable, unsigned left, unsigned right) const
{
    constexpr std::size_t pairSize = 6;
    const std::size_t pairs = subtable + headerSize + 8;
    const std::uint32_t wanted = left << 16 | right;
    for (std::size_t low = 0, high = word(subtable + headerSize); low < high;) {
        const std::size_t middle = (low + high) / 2;
        const std::uint32_t found = longWord(pairs + middle * pairSize);
        if (found == wanted)
            return static_cast<std::int16_t>(word(pairs + middle * pairSize + 4));
        if (found < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return 0;
}

int KerningTable::fromClasses(std::size_t subtable, unsigned left, unsigned right) const
{
    // A class is given as a distance in bytes: from the subtable to its row, or along the row to its column.
    const auto classOf = [&](std::size_t field, unsigned glyph) {
        const std::size_t classes = subtable + word(subtable + headerSize + field);
        const unsigned index = glyph - word(classes);
        return index < word(classes + 2) ? word(classes + 4 + 2 * index) : 0;
    };
    const unsigned row = classOf(2, left);
    return row == 0 ? 0 : static_cast<std::int16_t>(word(subtable + row + classOf(4, right)));
}

} // namespace engine
