#pragma once

#include "game.h"

// The stuff that made-up names are built from. Every pick is one draw of the global generator.
namespace syllables {

using Table = std::span<const std::string_view>;

extern const Table consonants;
// Clusters.
extern const Table consonants2;
extern const Table vowels;
// Without "y".
extern const Table vowels2;

std::string pick(Table table);
// A vowel, and in a short word perhaps a second.
std::string vowelRun(bool mayDouble, int syllableCount);

// These replace what would offend by a harmless look-alike.
std::string filterPlaceName(std::string name);
std::string filterScanName(std::string name);

} // namespace syllables
