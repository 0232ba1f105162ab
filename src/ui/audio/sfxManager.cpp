/*
 * Finds sounds by name and plays them on one audio source, either as one-shots or as the source's
 * own clip. Both ways note the frame of the latest sound, which playIfFrameIsSilent uses to give
 * way to a sound already made.
 */
#include "ui/audio/sfxManager.h"

#include "engine/audio/AudioSource.h"

static const Registered<sfxManager> registered;

void sfxManager::soundEffect::describe(Type<soundEffect>& type)
{
    type.field("name", &soundEffect::name).field("sound", &soundEffect::sound);
}

void sfxManager::describe(Type<sfxManager>& type)
{
    type.field("sounds", &sfxManager::sounds)
        .message("PlayOneShotName", &sfxManager::PlayOneShotName)
        .message("PlaySingleSoundName", &sfxManager::PlaySingleSoundName);
}

void sfxManager::onStart()
{
    audioSrc = get<AudioSource>();
}

void sfxManager::PlayOneShotName(const std::string& name)
{
    doSound(soundNamed(name));
}

void sfxManager::PlaySingleSoundName(const std::string& name)
{
    // An unknown name stops here and leaves the current single sound running, since
    // PlaySingleSound would replace the clip with nothing.
    if (const Asset<AudioClip> sound = soundNamed(name))
        PlaySingleSound(sound);
}

void sfxManager::PlayOneShot(const Asset<AudioClip>& sound)
{
    if (!sound)
        Log::warning("sfxManager's PlayOneShot was called with no sound received.");
    doSound(sound);
}

void sfxManager::PlaySingleSound(const Asset<AudioClip>& sound)
{
    if (!audioSrc)
        return;
    audioSrc->loop = false;
    audioSrc->clip = sound;
    audioSrc->play();
    lastSoundFrame = Time::frame();
}

void sfxManager::doSound(const Asset<AudioClip>& sound)
{
    if (audioSrc)
        audioSrc->playOneShot(sound);
    // Noted even when the sound was missing, so a request for an unknown name also keeps
    // playIfFrameIsSilent quiet in that frame.
    lastSoundFrame = Time::frame();
}

Routine sfxManager::playIfFrameIsSilent(std::string name)
{
    // Lets all listeners of the same click run first, whatever their order. If one of them plays a
    // sound in frame 120, lastSoundFrame is 120 and this sound is dropped.
    co_await endOfFrame();
    if (lastSoundFrame != Time::frame())
        PlayOneShotName(name);
}

Asset<AudioClip> sfxManager::soundNamed(const std::string& name) const
{
    Asset<AudioClip> found;
    for (const soundEffect& entry : sounds)
        if (entry.name == name)
            found = entry.sound;
    if (!found)
        Log::warning("sfxManager does not contain a sound marked with the name {}.", name);
    return found;
}
