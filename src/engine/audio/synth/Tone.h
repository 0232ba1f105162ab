#pragma once

#include "engine/audio/synth/Score.h"

#include <array>

namespace engine::synth {

using Block = std::array<float, blockFrames>;

// A note while it sounds.
class Tone {
public:
    // A drone repeats exactly after `loopBlocks`.
    Tone(const Note& note, std::int64_t loopBlocks);

    void addTo(Block& left, Block& right);
    bool isOver() const { return age() >= note->length + layer->release; }

private:
    // A state-variable filter, which stays stable while it is swept.
    struct Filter {
        enum class Pass { low, high, band };

        float band = 0;
        float low = 0;

        void run(Block& samples, Pass pass, float frequency, float resonance);
    };

    double age() const { return static_cast<double>(elapsed) * blockSeconds; }
    float progress() const { return clamp01(static_cast<float>(age()) / note->length); }
    float fitted(float frequency) const;
    float swing(const Wobble& wobble) const;
    float loudness() const;
    void oscillate(Block& samples);
    void hiss(Block& samples);
    void filter(Block& samples);

    const Note* note;
    const Layer* layer;
    std::int64_t period;
    std::int64_t elapsed = 0;
    // A whole turn is 2^32.
    std::array<std::uint32_t, 3> phases{};
    std::uint32_t modulatorPhase = 0;
    std::uint32_t noiseState = 0;
    std::array<float, 3> noiseMemory{};
    Filter lowpass;
    Filter highpass;
    Filter bandpass;
    float lastLoudness = 0;
};

} // namespace engine::synth
