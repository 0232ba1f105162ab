#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A font's `kern` table of version 1, with its lists of pairs and its matrices of glyph classes. The typeface has
// its kerning in that form, and FreeType reads only version 0.
class KerningTable {
public:
    std::vector<std::uint8_t> bytes;

    // In font units, for two glyph indices.
    int between(unsigned left, unsigned right) const;

private:
    // Big-endian, and 0 beyond the end.
    unsigned word(std::size_t at) const { return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0; }
    std::uint32_t longWord(std::size_t at) const { return word(at) << 16 | word(at + 2); }

    int fromPairs(std::size_t subtable, unsigned left, unsigned right) const;
    int fromClasses(std::size_t subtable, unsigned left, unsigned right) const;
};

} // namespace engine
