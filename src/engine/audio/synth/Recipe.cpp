/*
 * Holds the checked reading that sounds and songs share, from single numbers up to whole layers
 * and the room. Values left out keep a layer's default or become zero, and values out of range
 * fail at their own node. A reader first sets the echo and reverb with readRoom, then adds its
 * notes, and calls complete last, because the length can depend on all of these.
 */
#include "engine/audio/synth/Recipe.h"

#include "engine/audio/synth/Notation.h"
#include "engine/audio/synth/Room.h"

#include <fmt/core.h>

namespace engine::synth {
namespace {

constexpr Limits frequencies{0.01f, 20000};
constexpr Limits durations{0.001f, 60};

Sweep readSweep(const Node& points)
{
    Sweep sweep;
    for (const Node& point : points.items()) {
        const auto key = keyNamed(point.text());
        // Names are tried first; a number such as 440 does not begin with a note's letter and so
        // is read as a frequency.
        sweep.points.push_back(key ? frequencyOf(*key) : readNumber(point, frequencies));
    }
    return sweep;
}

Wobble readWobble(const Node& list, std::string_view form, float deepest)
{
    const auto numbers = readNumbers(list, form, {{0.01f, 300}, {0, deepest}}, 2);
    return {numbers[0], numbers[1]};
}

void readEnvelope(Layer& layer, const Node& recipe)
{
    layer.gain = readNumber(recipe["gain"], {0, 20}, layer.gain);
    layer.delay = readNumber(recipe["at"], {0, 60});
    // Zero is below the limits and so cannot be written; it only arises when the value is left
    // out, which hands the length to the note.
    layer.length = readNumber(recipe["length"], durations);
    layer.attack = readNumber(recipe["attack"], durations, layer.attack);
    layer.decay = readNumber(recipe["decay"], durations);
    layer.sustain = readNumber(recipe["sustain"], {0, 1});
    layer.release = readNumber(recipe["release"], durations, layer.release);
}

void readModulation(Layer& layer, const Node& recipe)
{
    layer.vibrato = readWobble(recipe["vibrato"], "[rate, semitones]", 12);
    layer.tremolo = readWobble(recipe["tremolo"], "[rate, depth]", 1);
    layer.wah = readWobble(recipe["wah"], "[rate, octaves]", 4);
    const auto fm = readNumbers(recipe["fm"], "[ratio, depth, final depth]", {{0.01f, 32}, {0, 30}, {0, 30}}, 2);
    layer.fmRatio = fm[0];
    layer.fmStart = fm[1];
    // A final depth left out would read as zero and fade the effect away. So [2, 5] stays at depth
    // 5, while [2, 5, 0] does fade.
    layer.fmEnd = recipe["fm"].items().size() == 3 ? fm[2] : fm[1];
    layer.detune = readNumber(recipe["detune"], {0, 1200});
    layer.drive = readNumber(recipe["drive"], {0, 50});
}

} // namespace

float readNumber(const Node& value, Limits limits, float fallback)
{
    // The fallback is not held against the limits, so it may lie outside them to mark a missing
    // value.
    if (!value)
        return fallback;
    const float number = value.as<float>();
    if (number < limits.low || number > limits.high)
        value.fail(fmt::format("expected a number from {} to {}", limits.low, limits.high));
    return number;
}

std::vector<float> readNumbers(const Node& list, std::string_view form, std::initializer_list<Limits> limits,
                               std::size_t required)
{
    const auto items = list.items();
    if (list && (items.size() < required || items.size() > limits.size()))
        list.fail(fmt::format("expected {}", form));
    // There is one entry for each limit even if the list is missing, so callers can index the
    // result without checking its size.
    std::vector<float> numbers(limits.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        numbers[i] = readNumber(items[i], limits.begin()[i]);
    return numbers;
}

Layer readLayer(const Node& recipe, std::initializer_list<std::string_view> otherKeys)
{
    std::vector<std::string_view> keys{"wave",    "pitch",   "gain",    "at",       "length",   "attack",    "decay",
                                       "sustain", "release", "lowpass", "highpass", "bandpass", "resonance", "vibrato",
                                       "tremolo", "wah",     "fm",      "detune",   "drive"};
    keys.insert(keys.end(), otherKeys);
    recipe.allowKeys(keys);

    Layer layer;
    layer.wave = recipe.get("wave", layer.wave);
    // Notes multiply this sweep. Without a pitch it stays at 1, and a note of 440 Hz sounds at
    // 440.
    if (const Sweep pitch = readSweep(recipe["pitch"]))
        layer.pitch = pitch;
    layer.lowpass = readSweep(recipe["lowpass"]);
    layer.highpass = readSweep(recipe["highpass"]);
    layer.bandpass = readSweep(recipe["bandpass"]);
    layer.resonance = readNumber(recipe["resonance"], {0.3f, 60}, layer.resonance);
    readEnvelope(layer, recipe);
    readModulation(layer, recipe);
    return layer;
}

void readRoom(Score& score, const Node& recipe, float timeUnit)
{
    const auto echo = readNumbers(recipe["echo"], "[delay, feedback, mix]", {{0.001f, 4}, {0, 0.9f}, {0, 1}}, 3);
    // At 120 beats a minute a song's unit is 0.5 seconds, so a delay of 0.75 becomes 0.375.
    // Feedback must stay below 1, or the loop in Room::tail would not end.
    score.echo = {echo[0] * timeUnit, echo[1], echo[2]};
    const auto reverb = readNumbers(recipe["reverb"], "[seconds, mix]", {{0.1f, 12}, {0, 2}}, 2);
    score.reverb = {reverb[0], reverb[1]};
}

void complete(Score& score, float loopSeconds)
{
    score.seamless = loopSeconds > 0;
    float end = 0;
    for (Note& note : score.notes) {
        // Taken before the start is wrapped. A drone makes it infinite, so drones need a loop,
        // whose length is used instead.
        end = std::max(end, note.start + note.length + note.layer->release);
        // What starts after the loop's end comes in at its beginning: with a loop of 2 seconds,
        // 2.5 becomes 0.5. A start that rounds to the very block of the end would lie just past
        // the last one, so it becomes 0.
        if (score.seamless)
            note.start = blocksIn(note.start) == blocksIn(loopSeconds) ? 0 : std::fmod(note.start, loopSeconds);
    }
    // Wrapping can upset the order, so sorting comes after it.
    std::ranges::stable_sort(score.notes, {}, &Note::start);
    score.blocks = blocksIn(score.seamless ? loopSeconds : end + Room::tail(score.echo, score.reverb));
}

} // namespace engine::synth
