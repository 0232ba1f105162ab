/*
 * Two cockpit buttons that answer a message by waiting for their delay and then opening the star
 * map view or the inventory.
 */
#include "space/starmap/cockpitButtons.h"

#include "space/starmap/starmapManager.h"
#include "ui/hud/uiManager.h"

static const Registered<buttonStarmap, shipButton> registered;

void buttonStarmap::describe(Type<buttonStarmap>& type)
{
    type.field("delay", &buttonStarmap::delay).message("openStarmap", &buttonStarmap::openStarmap);
}

Routine buttonStarmap::openStarmap()
{
    co_await seconds(delay);
    // The manager is looked up after the wait, so it is the one present at that moment that gets
    // the call.
    starmapManager::manager()->doDashboardView();
}

void shipButton::describe(Type<shipButton>& type)
{
    // The message is called pressedButton although the method is doDelay; senders depend on the
    // message's name.
    type.field("delay", &shipButton::delay).message("pressedButton", &shipButton::doDelay);
}

Routine shipButton::doDelay()
{
    constexpr int messagesTab = 1;
    co_await seconds(delay);
    uiManager::manager->turnOnInventory(messagesTab);
}
