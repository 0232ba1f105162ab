/*
 * Copies the effects option to the audio source whenever it changes, unless disabled; starting at
 * -1, outside 0..1, makes the first active update apply it.
 */
#include "ui/options/sfxSetting.h"

#include "engine/audio/AudioSource.h"
#include "ui/options/optionsManager.h"

static const Registered<sfxSetting> registered;

void sfxSetting::describe(Type<sfxSetting>& type)
{
    type.field("disabled", &sfxSetting::disabled);
}

void sfxSetting::update()
{
    if (disabled || curSetting == optionsManager::sfxValue)
        return;
    curSetting = optionsManager::sfxValue;
    if (const auto source = get<AudioSource>())
        source->volume = curSetting;
}
