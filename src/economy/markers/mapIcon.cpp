/*
 * Ties the sprite's visibility to the saved lifeformDetection value, read at the start and again
 * whenever the upgrade event fires.
 */
#include "economy/markers/mapIcon.h"

#include "economy/upgrades/chamberUpgrade.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/saves/saveManager.h"

static const Registered<mapIcon> registered;

void mapIcon::onStart()
{
    icon = get<SpriteRenderer>();
    // Without a sprite the component removes itself and never subscribes to the event.
    if (!icon)
        return destroyComponent();
    checkIcon();
    chamberUpgrade::Event_LifeformDetectionUpgrade.add(this, &mapIcon::checkIcon);
}

void mapIcon::checkIcon()
{
    if (icon)
        icon->setEnabled(saveManager::GetInt("lifeformDetection") > 0);
}
