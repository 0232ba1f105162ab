/*
 * Tells the player's controls when the main camera enters or leaves the water's trigger, and sizes
 * the underwater overlay to the screen's shape.
 */
#include "planet/effects/waterManager.h"

#include "engine/host/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Widget.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<waterManager, waterOverlay> registered;

constexpr float settleTime = 0.5f;
// The overlay's height on a screen of the reference shape.
constexpr float overlayHeight = 450;
constexpr float referenceAspect = 1.7777778f;

} // namespace

// Contacts during the first half second are ignored, both entering and leaving; after that canUse
// stays true.
Routine waterManager::settle()
{
    co_await seconds(settleTime);
    canUse = true;
}

bool waterManager::concernsPlayer(const Collider& other) const
{
    return canUse && other.object().name() == "Main Camera" && playerControls::player;
}

void waterManager::onTriggerEnter(Collider& other)
{
    if (concernsPlayer(other))
        playerControls::player->get<playerControls>()->enteredWater();
}

void waterManager::onTriggerExit(Collider& other)
{
    if (concernsPlayer(other))
        playerControls::player->get<playerControls>()->exitedWater(true);
}

void waterOverlay::onEnable()
{
    Widget& widget = Widget::of(object());
    // The width stays as it is. A 16:9 screen gives a height of 450, a 4:3 screen 0.75 * 1.7778 *
    // 450 = 600.
    widget.setSize({widget.size().x, Screen::size().y / Screen::size().x * referenceAspect * overlayHeight});
}
