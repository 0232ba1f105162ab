#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// Plays the sounds of the interface and of pickups by name, so that content decides what "uiSelect" sounds like.
// One-shots overlap; a single sound cuts off the last single sound.
class sfxManager : public ComponentSingleton<sfxManager> {
public:
    struct soundEffect {
        std::string name;
        Asset<AudioClip> sound;

        static void describe(Type<soundEffect>& type);
    };

    // May be none.
    static Ref<sfxManager> sfx() { return Instance(); }

    // A one-shot, if there is a sound player at all.
    static void playNamed(const std::string& name)
    {
        if (const Ref<sfxManager> player = sfx())
            player->PlayOneShotName(name);
    }

    // Of two entries with one name, the later counts.
    std::vector<soundEffect> sounds;

    void PlayOneShotName(const std::string& name);
    void PlaySingleSoundName(const std::string& name);
    // Warns when given none, which doSound does not.
    void PlayOneShot(const Asset<AudioClip>& sound);
    void PlaySingleSound(const Asset<AudioClip>& sound);
    void doSound(const Asset<AudioClip>& sound);
    // Plays it at the end of the frame, unless another sound has been played here by then.
    Routine playIfFrameIsSilent(std::string name);

    static void describe(Type<sfxManager>& type);

private:
    void onStart() override;

    // Warns when there is none.
    Asset<AudioClip> soundNamed(const std::string& name) const;

    Ref<AudioSource> audioSrc;
    std::int64_t lastSoundFrame = -1;
};
