#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/synth/Synthesiser.h"

#include <deque>

namespace engine {

// How a voice should sound in this frame.
struct Playback {
    // Seconds into the clip.
    double position = 0;
    float gain = 1;
    float pitch = 1;
    // From the ear, in the ear's own axes.
    Vec3 offset;
    bool loop = false;
};

// One source of the device. It plays a whole sound from its buffer, or streams a song, and eases in and out wherever
// a hard start or stop would click.
class Channel {
public:
    Channel(std::shared_ptr<AudioBuffer> sound, bool seamless, const Playback& playback);
    Channel(const std::shared_ptr<const synth::Score>& song, std::launch synthesis, const Playback& playback);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // A channel that is not told this in a frame fades out.
    void keep(const Playback& playback);
    void update(float seconds);
    // Whether it has faded out and can go without a click or a wait.
    bool isSpent() const;

private:
    explicit Channel(const Playback& playback);

    void apply() const;
    void stream();

    unsigned source = 0;
    Playback wanted;
    bool kept = true;
    // Eases the gain. Below zero it counts the time for which the device has been told to be silent.
    float presence = 1;
    // The whole sound, or the queued pieces of the song.
    std::deque<std::shared_ptr<AudioBuffer>> buffers;
    std::unique_ptr<synth::Synthesiser> synthesiser;
    std::launch launch{};
    // After the synthesiser, which it uses until it is destroyed.
    PendingBuffer nextPiece;
    bool songEnded = false;
};

} // namespace engine
