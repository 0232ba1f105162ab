#pragma once

#include "engine/content/Node.h"

// Notes, chords and patterns as they are written in recipes. Keys count semitones, with A4 (440 Hz) as 69.
namespace engine::synth {

float frequencyOf(int key);
// "C4", "F#3", "Bb5"
std::optional<int> keyNamed(std::string_view name);

struct Chord {
    // Semitones above C.
    int root = 0;
    std::vector<int> intervals;

    // Counted from 0 for the root; past the last tone they go on an octave higher.
    int key(int tone, int octave) const;
    // All its tones, in whichever inversion lies around the octave's C, so that chords lead smoothly into each other.
    std::vector<int> voicing(int octave) const;
};

// "Am F Cmaj7 Gsus4"
std::vector<Chord> readChords(const Node& text);

// A row of notes and rests on a grid of steps: "E5 - D5 . | 1 2 c:2".
struct Pattern {
    struct Strike {
        enum class Kind { key, chordTone, chord, hit, softHit };

        Kind kind = Kind::key;
        // The key, or the tone of the chord.
        int value = 0;
        float step = 0;
        float steps = 1;
    };

    std::vector<Strike> strikes;
    float steps = 0;
};

Pattern readPattern(const Node& text);

} // namespace engine::synth
