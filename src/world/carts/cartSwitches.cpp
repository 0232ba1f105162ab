/*
 * Works the levers and junctions beside the tracks. A tap, a raycast message or a hit leads to
 * use(), which each control fills in: a lever sends the cart off through the manager and sets the
 * locks of others, a junction steps to its next setting. Input only changes state such as isActive
 * or targetAngle, and update eases the moving part toward it. A cartSwitchTrigger lifts a lever's
 * time lock, which is separate from locked; either one blocks use.
 */
#include "world/carts/cartSwitches.h"

#include "engine/audio/AudioSource.h"
#include "world/activation/worldTap.h"
#include "world/carts/cartTrackManager.h"

namespace {

const Registered<mineCartSwitch, cartSwitchTrigger, trackSwitch> registered;

constexpr float reach = 5;
constexpr float leverEasing = 4;
constexpr float arrowEasing = 6;

void swing(SceneObject& part, Vec3 angles, float rate)
{
    // Called each frame, this turns the part by a share of the remaining angle, so it starts fast
    // and settles gently. At 60 frames a second a rate of 6 gives a tenth.
    part.setLocalRotation(lerp(part.localRotation(), Quat::euler(angles), rate * Time::delta()));
}

void setLocks(const std::vector<Ref<SceneObject>>& targets, bool state)
{
    for (const Ref<SceneObject>& target : targets) {
        if (!target)
            continue;
        // A lever is set directly; anything else is told by message and can handle the lock in its
        // own way.
        if (const auto lever = target->get<mineCartSwitch>())
            lever->locked = state;
        else
            target->broadcast("setLockState", state);
    }
}

} // namespace

void tracksideControl::describe(Type<tracksideControl>& type)
{
    type.field("manager", &tracksideControl::manager)
        .message("doRaycastEvent", &tracksideControl::doRaycastEvent)
        .message("gotHit", &tracksideControl::gotHit);
}

void tracksideControl::doRaycastEvent(float dist)
{
    if (dist < reach)
        use();
}

void tracksideControl::gotHit(float)
{
    use();
}

void tracksideControl::answerTap()
{
    // worldTap names no particular control, so each one compares addresses and takes only a tap on
    // its own object.
    if (const auto tap = worldTap(); tap && &tap->object() == &object())
        doRaycastEvent(tap->distance);
}

void mineCartSwitch::describe(Type<mineCartSwitch>& type)
{
    type.base<tracksideControl>()
        .field("lever", &mineCartSwitch::lever)
        .field("leverSound", &mineCartSwitch::leverSound)
        .field("autoReset", &mineCartSwitch::autoReset)
        .field("resetDelay", &mineCartSwitch::resetDelay)
        .field("setSpecificTrack", &mineCartSwitch::setSpecificTrack)
        .field("specificTrack", &mineCartSwitch::specificTrack)
        .field("locked", &mineCartSwitch::locked)
        .field("lockOnUse", &mineCartSwitch::lockOnUse)
        .field("unlockOnUse", &mineCartSwitch::unlockOnUse)
        .field("requiresTimeUnlock", &mineCartSwitch::requiresTimeUnlock)
        .field("inactivePos", &mineCartSwitch::inactivePos)
        .field("activePos", &mineCartSwitch::activePos)
        .state("isActive", &mineCartSwitch::isActive)
        .state("isTimeLocked", &mineCartSwitch::isTimeLocked)
        .message("setLockState", &mineCartSwitch::setLockState);
}

void mineCartSwitch::update()
{
    swing(*lever, {isActive ? activePos : inactivePos, 0, 0}, leverEasing);
    answerTap();
}

void mineCartSwitch::use()
{
    if (isActive || locked || isTimeLocked)
        return;
    setActiveState(true);
    // The track is chosen first, because the calls below act on the manager's current track. Where
    // the track can be reused, resetTrack goes back to waypoint 0 and doEvent then advances to 1,
    // so the cart runs from the first marker.
    if (setSpecificTrack)
        manager->setTrackSetting(specificTrack);
    manager->resetTrack();
    manager->doEvent();
    manageLocks();
}

void mineCartSwitch::setActiveState(bool state)
{
    // While an automatic reset is pending, further calls are ignored, so a second doReset can't
    // cut the next use short.
    if (isTimeLocked || (autoReset && isActive))
        return;
    isActive = state;
    if (autoReset)
        start(doReset());
}

Routine mineCartSwitch::doReset()
{
    co_await seconds(resetDelay);
    // isActive is tested before it is cleared, so the sound plays only if the lever really swings
    // back.
    if (const auto source = get<AudioSource>(); source && isActive)
        source->playOneShot(leverSound);
    isActive = false;
}

void mineCartSwitch::manageLocks() const
{
    setLocks(lockOnUse, true);
    setLocks(unlockOnUse, false);
}

void cartSwitchTrigger::describe(Type<cartSwitchTrigger>& type)
{
    type.field("targetSwitch", &cartSwitchTrigger::targetSwitch)
        .field("requiredDistance", &cartSwitchTrigger::requiredDistance)
        .field("unlockParticle", &cartSwitchTrigger::unlockParticle);
}

void cartSwitchTrigger::update()
{
    if (!activated && targetSwitch &&
        distance(object().position(), targetSwitch->object().position()) < requiredDistance)
        doActivation();
}

void cartSwitchTrigger::doActivation()
{
    activated = true;
    if (unlockParticle)
        instantiate(*unlockParticle, targetSwitch->object().position());
    targetSwitch->timeUnlock();
    // objectSpinner and totemSpinner answer this message, so one waiting on the lever's object
    // starts to turn.
    targetSwitch->object().broadcast("callEvent");
}

void trackSwitch::switchClass::describe(Type<switchClass>& type)
{
    type.field("setTrack", &switchClass::setTrack)
        .field("arrowAngle", &switchClass::arrowAngle)
        .field("activate", &switchClass::activate)
        .field("deactivate", &switchClass::deactivate);
}

void trackSwitch::describe(Type<trackSwitch>& type)
{
    type.base<tracksideControl>()
        .field("switchStates", &trackSwitch::switchStates)
        .field("arrow", &trackSwitch::arrow)
        .field("curSwitch", &trackSwitch::curSwitch)
        .message("doSwitch", &trackSwitch::doSwitch);
}

void trackSwitch::update()
{
    swing(*arrow, {0, targetAngle, 0}, arrowEasing);
    answerTap();
}

void trackSwitch::doSwitch()
{
    // Steps round the list: with three states, 0, 1, 2 and then 0 again. at() throws on an empty
    // list, so a junction needs at least one state.
    const int next = curSwitch + 1 < countOf(switchStates) ? curSwitch + 1 : 0;
    // A cart beyond the fork would leap across to the other branch.
    if (const switchClass& setting = switchStates.at(next);
        !setting.activate && !manager->canSwitchTo(setting.setTrack))
        return;
    // A refused step never gets here and leaves track, arrow and curSwitch as they were.
    curSwitch = next;
    updateSettings();
}

void trackSwitch::updateSettings()
{
    // onStart comes through here too, so the setting chosen by the initial curSwitch is applied
    // without a use.
    const switchClass& setting = switchStates.at(curSwitch);
    targetAngle = setting.arrowAngle;
    if (!setting.activate)
        return manager->setTrackSetting(setting.setTrack);
    setting.activate->setActive(true);
    if (setting.deactivate)
        setting.deactivate->setActive(false);
}
