/*
 * Handles gaining a weapon and announcing it, as three separate components. weaponPickup reacts to
 * the player's touch, waits, broadcasts the weapon's key through the player's object and destroys
 * itself. The other two only put a banner on the HUD: weaponAcquireText after its start,
 * weaponAcquireTrigger when its object is enabled or disabled. Both do without the banner if no
 * fadingNotification is present at that moment.
 */
#include "player/pickups/weaponPickup.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "ui/hud/fadingNotification.h"

namespace {

const Registered<weaponPickup, weaponAcquireText, weaponAcquireTrigger> registered;

constexpr float bannerTime = 2.5f;
constexpr float bannerFadeSpeed = 1;

} // namespace

void weaponPickup::describe(Type<weaponPickup>& type)
{
    type.field("pickupDelay", &weaponPickup::pickupDelay)
        .field("playerPref", &weaponPickup::playerPref)
        .field("particle", &weaponPickup::particle);
}

void weaponPickup::onTriggerEnter(Collider& other)
{
    // A second entry during the delay, by another collider of the player or by stepping out and
    // in, must not start a second grant.
    if (!other.object().hasTag("Player") || granting.isRunning())
        return;
    granting = start(grant(other.object()));
    if (particle)
        instantiate(*particle, object().position());
}

// The player is passed by value, so the routine keeps its own reference across the wait, when the
// collider that began it may be gone.
Routine weaponPickup::grant(Ref<SceneObject> player)
{
    co_await seconds(pickupDelay);
    player->broadcast("gotNewWeapon", playerPref);
    // Destruction comes last because the key that is broadcast belongs to this component.
    object().destroy();
}

void weaponAcquireText::describe(Type<weaponAcquireText>& type)
{
    type.field("delay", &weaponAcquireText::delay)
        .field("topLine", &weaponAcquireText::topLine)
        .field("bottomLine", &weaponAcquireText::bottomLine)
        .field("timeOnScreen", &weaponAcquireText::timeOnScreen)
        .field("fadeSpeed", &weaponAcquireText::fadeSpeed)
        .field("acquireSound", &weaponAcquireText::acquireSound);
}

Routine weaponAcquireText::showBanner()
{
    co_await seconds(delay);
    if (fadingNotification::notify)
        fadingNotification::notify->showNotification(topLine, bottomLine, timeOnScreen, fadeSpeed, acquireSound);
}

void weaponAcquireTrigger::describe(Type<weaponAcquireTrigger>& type)
{
    type.field("triggerType", &weaponAcquireTrigger::triggerType)
        .field("delay", &weaponAcquireTrigger::delay)
        .field("topText", &weaponAcquireTrigger::topText)
        .field("bottomText", &weaponAcquireTrigger::bottomText)
        .field("sound", &weaponAcquireTrigger::sound);
}

void weaponAcquireTrigger::onCreate()
{
    // Leaving the scene disables it too, and wins the player nothing.
    Scenes::unloading().add(this, [this] { used = true; });
}

void weaponAcquireTrigger::onEnable()
{
    if (triggerType != trigger::onEnable)
        return;
    // The delay counts only for showing on enable; onDisable shows the banner at once.
    if (delay > 0)
        start(showAfterDelay());
    else
        showBanner();
}

void weaponAcquireTrigger::onDisable()
{
    if (triggerType == trigger::onDisable)
        showBanner();
}

Routine weaponAcquireTrigger::showAfterDelay()
{
    co_await seconds(delay);
    showBanner();
}

void weaponAcquireTrigger::showBanner()
{
    // The flag is set even if there is no notification to show it, so the one chance is spent
    // either way. It also keeps several waits, or a disable after unloading has begun, from
    // showing another banner.
    if (!std::exchange(used, true) && fadingNotification::notify)
        fadingNotification::notify->showNotification(topText, bottomText, bannerTime, bannerFadeSpeed, sound);
}
