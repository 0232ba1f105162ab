#pragma once

#include "engine/audio/synth/Score.h"
#include "engine/content/Node.h"

// Turns the recipes of content/sounds into scores. Whatever is wrong with one throws a ContentError.
namespace engine::synth {

Score readSound(const Node& recipe);
Score readSong(const Node& recipe);

// What the two have in common.

// The range that a number must lie in.
struct Limits {
    float low;
    float high;
};

float readNumber(const Node& value, Limits limits, float fallback = 0);
// A list of numbers, each with its limits. Those after the first `required` may be left out and then read as zero.
std::vector<float> readNumbers(const Node& list, std::string_view form, std::initializer_list<Limits> limits,
                               std::size_t required);
// `otherKeys` are those that the caller reads.
Layer readLayer(const Node& recipe, std::initializer_list<std::string_view> otherKeys = {});
// Reads `echo`, whose delay is in units of `timeUnit` seconds, and `reverb`.
void readRoom(Score& score, const Node& recipe, float timeUnit);
// Sorts the notes and sets the length: `loopSeconds`, or if that is zero, until all has died away.
void complete(Score& score, float loopSeconds);

} // namespace engine::synth
