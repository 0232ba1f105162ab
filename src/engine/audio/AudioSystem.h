#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;
class Mixer;
class SceneObject;

// Owns the sound device and keeps the voices in step with their sources.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void update();

    // Has the clip synthesised in the background, ahead of its first use. Does nothing without a device.
    static void prepare(const AudioClip& clip);
    // With Settings::Sound::loopback, the next stretch of what would be heard: left and right by turns.
    static std::vector<float> pullLoopback(double seconds);

private:
    void sound(const AudioSource& source);

    // None without a device.
    std::unique_ptr<Mixer> mixer;
};

} // namespace engine
