/*
 * Connects the button's click to the sound player, which waits for the end of the frame so that
 * any other sound the click causes goes first.
 */
#include "ui/audio/onClickSound.h"

#include "engine/widgets/Button.h"
#include "ui/audio/sfxManager.h"

static const Registered<onClickSound> registered;

void onClickSound::describe(Type<onClickSound>& type)
{
    type.field("sfxSoundName", &onClickSound::sfxSoundName);
}

void onClickSound::onCreate()
{
    if (const auto button = get<Button>())
        button->clicked.add(this, &onClickSound::play);
}

void onClickSound::play() const
{
    // The routine runs on the player, not on this component, so it does not depend on the button
    // outlasting its click.
    if (const auto player = sfxManager::sfx())
        player->start(player->playIfFrameIsSilent(sfxSoundName));
}
