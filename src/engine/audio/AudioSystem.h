#pragma once

namespace engine {

// Owns the sound device and keeps the voices in step with their sources.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void update();
};

} // namespace engine
