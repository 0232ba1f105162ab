#pragma once

#include "engine/core/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::synth {

inline constexpr int sampleRate = 44100;
// Envelopes, sweeps and the starts of notes move in blocks of this many frames.
inline constexpr int blockFrames = 32;
inline constexpr double blockSeconds = static_cast<double>(blockFrames) / sampleRate;

inline std::int64_t blocksIn(double seconds)
{
    return std::llround(seconds / blockSeconds);
}

inline float semitoneRatio(float semitones)
{
    return std::exp2(semitones / 12);
}

// Frequencies spread evenly over the length of a note, with a glide from each to the next.
struct Sweep {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float at(float progress) const;
};

// A sine that moves some other value.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

// One oscillator with its envelope and filters. The guide docs/authoring/sound.md explains each value.
struct Layer {
    enum class Wave { sine, triangle, saw, square, noise, pink, brown };

    Wave wave = Wave::sine;
    Sweep pitch{{1}};
    float gain = 1;
    float delay = 0;
    // Zero leaves these two to the note.
    float length = 0;
    float decay = 0;
    float attack = 0.003f;
    float sustain = 0;
    float release = 0.02f;
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;
    Wobble vibrato;
    Wobble tremolo;
    Wobble wah;
    float fmRatio = 0;
    float fmStart = 0;
    float fmEnd = 0;
    float detune = 0;
    float drive = 0;

    bool isNoise() const { return wave >= Wave::noise; }
};

// One sounding of a layer.
struct Note {
    std::shared_ptr<const Layer> layer;
    float start = 0;
    // Until the release begins. Infinite for the drone of a loop.
    float length = 0;
    // Multiplies the layer's pitch.
    float pitch = 1;
    // Multiplies the frequencies of its filters.
    float brightness = 1;
    float gain = 1;
    float pan = 0;
    std::uint32_t seed = 0;

    bool isDrone() const { return length == infinity; }
};

struct EchoSettings {
    float delay = 0;
    float feedback = 0;
    float mix = 0;
};

struct ReverbSettings {
    float seconds = 0;
    float mix = 0;
};

// All that is needed to synthesise a sound or a song. It never changes once read, so threads can share it.
struct Score {
    // In order of their starts.
    std::vector<Note> notes;
    EchoSettings echo;
    ReverbSettings reverb;
    // A song is stereo and streamed; a sound is mono and made whole.
    bool song = false;
    // Its end leads into its start.
    bool seamless = false;
    // The peak of a sound; the gain of a song.
    float level = 1;
    std::int64_t blocks = 0;

    int channels() const { return song ? 2 : 1; }
    double seconds() const { return static_cast<double>(blocks) * blockSeconds; }
};

} // namespace engine::synth
