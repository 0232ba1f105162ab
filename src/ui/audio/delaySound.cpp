/*
 * Starts a routine along with the component; it waits out the delay and then plays the clip as a
 * one-shot.
 */
#include "ui/audio/delaySound.h"

#include "engine/audio/AudioSource.h"

static const Registered<delaySound> registered;

void delaySound::describe(Type<delaySound>& type)
{
    type.field("sound", &delaySound::sound).field("delay", &delaySound::delay);
}

void delaySound::onStart()
{
    start(playLater());
}

Routine delaySound::playLater()
{
    co_await seconds(delay);
    get<AudioSource>()->playOneShot(sound);
}
