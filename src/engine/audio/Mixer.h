#pragma once

#include "engine/audio/Channel.h"

#include <map>

namespace engine {

// Is told in every frame which voices sound, and gives a channel to those that can be heard.
// Sounds are synthesised in the background and kept for as long as their clips are; songs are streamed.
class Mixer {
public:
    using SharedScore = std::shared_ptr<const synth::Score>;

    explicit Mixer(std::unique_ptr<AudioDevice> opened) : device(std::move(opened)) {}

    void prepare(const SharedScore& score);
    void play(std::uint64_t voice, const SharedScore& score, Playback playback);
    // Voices that were not played since the last call fade out.
    void finishFrame(float seconds);
    std::vector<float> pull(double seconds) { return device->pull(seconds); }

private:
    struct Sound {
        PendingBuffer pending;
        std::shared_ptr<AudioBuffer> buffer;
    };

    // Starts on it if need be; none until it is made.
    std::shared_ptr<AudioBuffer> bufferOf(const SharedScore& score);

    std::unique_ptr<AudioDevice> device;
    std::map<SharedScore, Sound> sounds;
    std::deque<SharedScore> toPrepare;
    std::map<std::uint64_t, Channel> channels;
};

} // namespace engine
