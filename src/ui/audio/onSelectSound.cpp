/*
 * Plays on hover and on selection, with one flag between them that silences selection while the
 * pointer is over the button.
 */
#include "ui/audio/onSelectSound.h"

#include "ui/audio/sfxManager.h"

static const Registered<onSelectSound> registered;

void onSelectSound::describe(Type<onSelectSound>& type)
{
    type.field("sfxSoundName", &onSelectSound::sfxSoundName);
}

void onSelectSound::onSelect()
{
    if (!usingMouse)
        play();
}

void onSelectSound::onPointerEnter(const PointerEvent&)
{
    // Set before playing, so that a selection caused by this hover finds it and stays silent.
    usingMouse = true;
    play();
}

void onSelectSound::onPointerExit(const PointerEvent&)
{
    usingMouse = false;
}

void onSelectSound::play() const
{
    sfxManager::playNamed(sfxSoundName);
}
