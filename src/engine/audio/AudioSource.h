#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Type.h"

namespace engine {

// Plays one clip of its own and any number of one-shots, on real time. Being disabled stops them all.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    // Also followed by one-shots that are already playing.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    // Heard from its object's place: in full up to `minDistance`, not at all beyond `maxDistance`.
    bool spatial = false;
    float minDistance = 5;
    float maxDistance = 80;

    // From the start, or from where setTime put it.
    void play();
    void pause();
    void resume();
    // The clip and the one-shots.
    void stop();
    void stopClip();
    // Does nothing for none.
    void playOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);

    // Whether the clip or a one-shot sounds.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void setTime(float seconds);

    static void describe(Type<AudioSource>& type);
};

// The ear. The one enabled last counts; without any, sounds are heard from the main camera.
class AudioListener : public Component {};

} // namespace engine
