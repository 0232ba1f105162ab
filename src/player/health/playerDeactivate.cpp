/*
 * Switches the player object and the music level on request, through messages that other objects
 * can send. Each part is skipped if its player, dialogue or music manager does not exist.
 */
#include "player/health/playerDeactivate.h"

#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/audio/musicManager.h"

namespace {

const Registered<playerDeactivate> registered;

constexpr float loweredMusic = 0.3f;

} // namespace

void playerDeactivate::describe(Type<playerDeactivate>& type)
{
    type.field("stopDialogue", &playerDeactivate::stopDialogue)
        .message("setPlayerState", &playerDeactivate::setPlayerState)
        .message("setMusicState", &playerDeactivate::setMusicState);
}

void playerDeactivate::setPlayerState(bool state)
{
    if (const auto player = playerControls::player) {
        player->setActive(state);
        playerControls::ofPlayer().playerCanMove(state);
        // Only a return brings the weapon out again.
        if (state)
            player->get<playerWeapons>()->unholsterWeapon();
    }
    // Runs for both states, so open dialogue closes when the player comes back as well as when she
    // is hidden.
    if (stopDialogue && npcDialogue::dialogue)
        npcDialogue::dialogue->closeAllDialogue();
}

void playerDeactivate::setMusicState(bool state)
{
    Log::info("Should have been called!");
    // True plays the music at 0.3, false at 1.
    if (const auto music = musicManager::manager())
        music->dialoguePlaying(state, state ? loweredMusic : 1);
}
