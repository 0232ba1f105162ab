#pragma once

#include "game.h"

// Names and data types for scan records, by species. An unknown species gives the empty string and draws nothing.
namespace scanNames {

// Filtered: a prefix word and a made-up one, such as "Weathered Kuoth".
std::string name(std::string_view species);
// Unfiltered, and without the suffix that technology gets.
std::string stem(std::string_view species, int syllableCount);
// Warns about an unknown species in the name of `owner`.
std::string dataType(std::string_view species, const SceneObject& owner);

} // namespace scanNames
