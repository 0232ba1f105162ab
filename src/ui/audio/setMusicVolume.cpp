/*
 * Makes a single dialoguePlaying call to the music manager from a routine. With the default values
 * the music drops to 30 % of its volume.
 */
#include "ui/audio/setMusicVolume.h"

#include "ui/audio/musicManager.h"

static const Registered<setMusicVolume> registered;

void setMusicVolume::describe(Type<setMusicVolume>& type)
{
    type.field("dialogueActive", &setMusicVolume::dialogueActive)
        .field("setDelay", &setMusicVolume::setDelay)
        .field("musicVolume", &setMusicVolume::musicVolume);
}

void setMusicVolume::onStart()
{
    start(apply());
}

Routine setMusicVolume::apply()
{
    if (setDelay > 0)
        co_await seconds(setDelay);
    // Looked up after the wait, so a manager that appears during the delay is still found.
    if (const auto music = musicManager::manager())
        music->dialoguePlaying(dialogueActive, musicVolume);
}
