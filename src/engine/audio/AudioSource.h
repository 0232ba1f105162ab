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
    // Holds the clip and the one-shots, until resume or play.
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
    // The names of the clips that sound now on any source, their own and one-shots. One written in place has none.
    static std::vector<std::string> soundingClips();

    static void describe(Type<AudioSource>& type);

private:
    friend class AudioSystem;

    // A clip being played. The engine's clock moves it on, whether or not anything can be heard.
    struct Voice {
        Asset<AudioClip> clip;
        float volume = 1;
        double position = 0;
        // A new one tells the mixer to start afresh.
        std::uint64_t id = 0;
        std::int64_t startFrame = 0;
    };

    void onEnable() override;
    void onDisable() override;

    // The sources that may have voices.
    static std::vector<Ref<AudioSource>>& sounding();
    bool canPlay() const { return isEnabled() && object().isActive(); }
    bool hasVoices() const { return clipVoice || !oneShots.empty(); }
    Voice startVoice(const Asset<AudioClip>& sound, float volumeScale, double position);
    void advance();
    void playClipOnce() { playOneShot(clip); }
    void setVolume(float value) { volume = value; }
    void setPitch(float value) { pitch = value; }

    std::optional<Voice> clipVoice;
    std::vector<Voice> oneShots;
    // Where the next play starts.
    float cue = 0;
    bool paused = false;
};

// The ear. The one enabled last counts; without any, sounds are heard from the main camera.
class AudioListener : public Component {
public:
    // None when there is neither a listener nor a main camera.
    static Ref<SceneObject> ear();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
