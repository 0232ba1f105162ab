#pragma once

#include "engine/audio/synth/Tone.h"

namespace engine::synth {

// The space that a score plays in: an echo that bounces from side to side, then a reverb.
class Room {
public:
    Room(EchoSettings echo, ReverbSettings reverb);

    // How long it rings on after the last note.
    static float tail(EchoSettings echo, ReverbSettings reverb);

    void process(Block& left, Block& right);

private:
    // A delay line whose output loses some treble.
    struct Delay {
        explicit Delay(float seconds);

        float read(float clarity) { return heard += (line[at] - heard) * clarity; }
        void write(float sample);

        std::vector<float> line;
        std::size_t at = 0;
        float heard = 0;
        float feedback = 0;
    };

    void addEcho(float send, float& left, float& right);
    void addReverb(float send, float& left, float& right);

    EchoSettings echo;
    ReverbSettings reverb;
    Delay leftEcho;
    Delay rightEcho;
    std::vector<Delay> diffusers;
    std::vector<Delay> walls;
    float bass = 0;
};

} // namespace engine::synth
