/*
 * Asks the music manager to fade to a chosen song. Being enabled and being entered by a tagged
 * object both lead to activate(), which holds the check for single use.
 */
#include "ui/audio/songTrigger.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "ui/audio/musicManager.h"

static const Registered<songTrigger> registered;

void songTrigger::describe(Type<songTrigger>& type)
{
    type.field("songTriggerType", &songTrigger::songTriggerType)
        .field("triggerTag", &songTrigger::triggerTag)
        .field("specificSong", &songTrigger::specificSong)
        .field("oneTimeUse", &songTrigger::oneTimeUse)
        .state("used", &songTrigger::used);
}

void songTrigger::onEnable()
{
    if (songTriggerType == songTriggerTypes::onEnable)
        activate();
}

void songTrigger::onTriggerEnter(Collider& other)
{
    if (songTriggerType == songTriggerTypes::triggerOnEnter && other.object().hasTag(triggerTag))
        activate();
}

void songTrigger::activate()
{
    if (used)
        return;
    // Marked before the song is checked, so a one-time trigger without a song logs its error once
    // and is then spent. With oneTimeUse off the flag stays false, and each activation starts the
    // fade again.
    used = oneTimeUse;
    if (!specificSong)
        Log::error("A specific song was not added to this script! [{}]", object().path());
    else if (const auto music = musicManager::manager())
        music->setToSpecificSong(specificSong);
}
