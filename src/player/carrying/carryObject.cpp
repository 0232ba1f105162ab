/*
 * Lets the player pick up, carry and throw an object, or has it set down at an end point. The
 * pickup button, the raycast and a tap all lead to attachToPlayer or detachFromPlayer, which share
 * one debounce and keep playerWeapons informed. Two flags hold the state: attached with
 * playerHolding means in the hands, attached alone means placed by endPickupUse, and neither means
 * free. Each update reads the tap, moves the object by that state and eases its scale.
 */
#include "player/carrying/carryObject.h"

#include "economy/markers/toolTip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "player/camera/cameraManager.h"
#include "player/carrying/pickupButton.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"
#include "player/weapons/playerWeapons.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/pause/pauseManager.h"
#include "world/activation/worldTap.h"

namespace {

const Registered<carryObject> registered;

// In seconds.
constexpr float debounceTime = 0.25f;
constexpr float longestTap = 0.125f;
constexpr float hurtInterval = 1;

// In screen heights. A finger that moves further is looking round.
constexpr float longestTapTravel = 0.02f;

constexpr float rayLength = 100;
constexpr float lowestHeight = -1000;

// A sixth of the screen to either side of the centre makes a third: at 1920 by 1080 the pointer
// must be less than 320 pixels off sideways and 180 up or down.
bool isPointerInMiddleThird()
{
    const Vec2 offset = Input::pointer() - Screen::center();
    return std::abs(offset.x) < Screen::size().x / 6 && std::abs(offset.y) < Screen::size().y / 6;
}

void setButton(bool active, const std::string& title, Ref<SceneObject> target)
{
    if (pickupButton::button)
        pickupButton::button->setButtonState(active, title, target);
}

} // namespace

void carryObject::describe(Type<carryObject>& type)
{
    type.field("pickupDistance", &carryObject::pickupDistance)
        .field("parentedPosition", &carryObject::parentedPosition)
        .field("parentedRotation", &carryObject::parentedRotation)
        .field("parentedScale", &carryObject::parentedScale)
        .field("lerpSpeed", &carryObject::lerpSpeed)
        .field("triggerOnPickup", &carryObject::triggerOnPickup)
        .field("pickupSound", &carryObject::pickupSound)
        .field("dropSound", &carryObject::dropSound)
        .field("spinOnDrop", &carryObject::spinOnDrop)
        .field("spinSpeed", &carryObject::spinSpeed)
        .field("canDrop", &carryObject::canDrop)
        .field("damageWhileHolding", &carryObject::damageWhileHolding)
        .field("damageAmount", &carryObject::damageAmount)
        .field("forwardVelocity", &carryObject::forwardVelocity)
        .field("verticalVelocity", &carryObject::verticalVelocity)
        .field("resetObjectTime", &carryObject::resetObjectTime)
        .field("reparentToOrigTransform", &carryObject::reparentToOrigTransform)
        .state("playerHolding", &carryObject::playerHolding)
        .state("canUse", &carryObject::canUse)
        .message("attachToPlayer", &carryObject::attachToPlayer)
        .message("detachFromPlayer", &carryObject::detachFromPlayer)
        .message("forceDrop", &carryObject::forceDrop)
        .message("fingerRaycast", &carryObject::fingerRaycast)
        .message("doRaycastEvent", &carryObject::doRaycastEvent)
        .message("pressedPickupButton", &carryObject::pressedPickupButton)
        .message("changeLerpSpeed", &carryObject::changeLerpSpeed)
        .message("resetToOriginalPosition", &carryObject::resetToOriginalPosition)
        .message("doVelocity", &carryObject::doVelocity);
}

void carryObject::onStart()
{
    rig = get<RigidBody>();
    origParent = object().parent();
    origPos = object().position();
    origScale = object().localScale();
    // Once it has been in the player's hands it outlives scenes as the player does. Even a reload of its own scene
    // brings a new one.
    Scenes::loaded().add(this, [this](const std::string& scene, LoadMode mode) {
        // An additive load keeps the current scenes, so the object stays too.
        if (mode == LoadMode::additive)
            return;
        Log::info("Destroying object: {}", scene);
        object().destroy();
    });
}

// The wait begins even if the caller then refuses for another reason. After one accepted call,
// another 0.1 seconds later is turned away, and one after 0.3 seconds passes.
bool carryObject::passDebounce()
{
    if (resetting)
        return false;
    start(endDebounce());
    return true;
}

Routine carryObject::endDebounce()
{
    resetting = true;
    co_await seconds(debounceTime);
    resetting = false;
}

void carryObject::attachToPlayer()
{
    const auto weapons = playerWeapons::manager();
    if (!passDebounce() || !weapons || playerControls::ofPlayer().quelliumForm || weapons->usingTempWeapon ||
        weapons->isCarryingObject())
        return;
    weapons->setCarryingObject(object());
    doSound(pickupSound);
    // checkingTimer lets the return timer run, but it advances only once the object is free again.
    playerHolding = attached = checkingTimer = true;
    // Physics must not pull at the object while the updates move it.
    rig->setKinematic(true);
    object().setParent(cameraManager::Instance()->object());
    // Marked at the first pickup, so later pickups do not send the event again.
    if (!std::exchange(triggeredOnPickup, true) && triggerOnPickup)
        triggerOnPickup->send("callEvent");
    setButton(true, "Drop", object());
}

void carryObject::detachFromPlayer()
{
    if (!passDebounce() || !canDrop || !canUse)
        return;
    playerWeapons::manager()->dropCarryingObject();
    fall();
}

// Unlike detachFromPlayer, this skips the debounce and canDrop and does not tell playerWeapons.
void carryObject::forceDrop()
{
    if (canUse)
        fall();
}

void carryObject::fall()
{
    attached = false;
    leaveHands();
    rig->setKinematic(false);
    doVelocity();
    setButton(false, "", nullptr);
}

void carryObject::leaveHands()
{
    playerHolding = false;
    // The time until the return counts from the last drop.
    timer = 0;
    doSound(dropSound);
    object().setParent(reparentToOrigTransform ? origParent : nullptr);
}

void carryObject::endPickupUse(Vec3 endPos, Quat endRot)
{
    // An object that rolls here by itself must not knock another out of the player's hands.
    const bool wasCarried = playerHolding;
    targetPos = endPos;
    targetRot = endRot;
    // Attached without being held, which makes updateAttached ease the object to the target in
    // world space.
    attached = true;
    // With canUse off, the button, the raycast, taps and forceDrop no longer free the object.
    canUse = checkingTimer = false;
    parentedScale = 1;
    rig->setKinematic(true);
    leaveHands();
    if (wasCarried)
        playerWeapons::manager()->dropCarryingObject();
    if (const auto tip = get<toolTip>())
        tip->isDisabled = true;
}

void carryObject::pressedPickupButton()
{
    // A placed object counts as attached, so it comes to detachFromPlayer, which refuses it;
    // attachToPlayer does not look at canUse itself.
    if (attached)
        detachFromPlayer();
    else
        attachToPlayer();
}

void carryObject::doRaycastEvent(float dist)
{
    // Touch is left to checkForTap. The distance matters only for picking up, since an attached
    // object is already with the player or placed.
    if (canUse && !controllerTypeManager::usingTouch && (attached || dist < pickupDistance))
        pressedPickupButton();
}

void carryObject::fingerRaycast(Vec2)
{
    const auto player = playerControls::player;
    if (!canUse || !player || !player->isActive() ||
        distance(player->position(), object().position()) >= pickupDistance)
        return;
    // The ray leaves from the camera straight ahead and not from the finger, whose position is
    // unused; checkForTap has already kept the tap near the middle. Something standing in front
    // takes the hit, and this object is then left alone.
    const SceneObject& eye = cameraManager::Instance()->object();
    const auto hit = Physics::raycast({eye.position(), eye.forward()}, rayLength);
    if (hit && &hit->object() == &object())
        pressedPickupButton();
}

void carryObject::update()
{
    checkForTap();
    if (attached)
        updateAttached();
    else
        updateFree();
    const Vec3 scale = attached ? origScale * parentedScale : origScale;
    if (distance(object().localScale(), scale) > 1e-4f)
        object().setLocalScale(lerp(object().localScale(), scale, Time::delta() * lerpSpeed));
    if (damageWhileHolding && playerHolding)
        hurtHolder();
}

void carryObject::checkForTap()
{
    if (Input::pressed(MouseButton::left)) {
        checkTap = worldTapPoint().has_value();
        tapTime = 0;
        tapStart = Input::pointer();
    }
    if (!checkTap)
        return;
    // A pause puts the time far beyond the limit, which spoils the tap even if the game goes on
    // before the release. At 60 frames a second, 7 counted frames (0.117 seconds) are a tap and 8
    // (0.133) are not.
    tapTime = pauseManager::IsPaused() ? 1 : tapTime + Time::delta();
    if (!Input::released(MouseButton::left))
        return;
    checkTap = false;
    // On a screen 1080 pixels high the limit is 21.6 pixels.
    const bool swiped = distance(tapStart, Input::pointer()) > longestTapTravel * Screen::size().y;
    if (tapTime >= longestTap || swiped || !isPointerInMiddleThird())
        return;
    if (attached)
        detachFromPlayer();
    else
        fingerRaycast(Input::pointer());
}

void carryObject::updateAttached()
{
    SceneObject& body = object();
    const float share = Time::delta() * lerpSpeed;
    // A placed object that has only gone back under its first parent still belongs at the end point.
    if (body.parent() && (playerHolding || body.parent() != origParent)) {
        body.setLocalPosition(lerp(body.localPosition(), parentedPosition, share));
        body.setLocalRotation(lerp(body.localRotation(), Quat::euler(parentedRotation), share));
    } else {
        // The angle wraps at 360 degrees: 359 plus 2 goes on at 1.
        if (spinOnDrop)
            angle = repeat(angle + spinSpeed * Time::delta(), 360);
        body.setPosition(lerp(body.position(), targetPos, share));
        body.setRotation(lerp(body.rotation(), Quat::euler(0, angle, 0) * targetRot, share));
    }
    if (playerControls::isDropPressed())
        detachFromPlayer();
}

void carryObject::updateFree()
{
    if (checkingTimer)
        timer += Time::delta();
    // A resetObjectTime of 0 or less turns the timed return off, but falling below the lowest
    // height still brings the object back.
    if ((resetObjectTime > 0 && timer >= resetObjectTime) || object().position().y < lowestHeight)
        resetToOriginalPosition();
}

void carryObject::hurtHolder()
{
    hurtCounter += Time::delta();
    if (hurtCounter > hurtInterval) {
        hurtCounter = 0;
        playerControls::player->get<playerHealth>()->forceHit(damageAmount);
    }
}

void carryObject::resetToOriginalPosition()
{
    // Otherwise the object would go on from its first place with the speed of its fall.
    rig->setVelocity(Vec3::zero);
    object().setPosition(origPos);
    // Stays off until the next pickup, so an object left lying at its first place is not returned
    // over and over.
    checkingTimer = false;
    timer = 0;
}

void carryObject::doVelocity()
{
    // Replaces the old velocity instead of adding to it, and follows the player's facing, not the
    // camera's.
    rig->setVelocity(playerControls::player->forward() * forwardVelocity + Vec3::up * verticalVelocity);
}

void carryObject::doSound(const Asset<AudioClip>& clip)
{
    if (const auto source = get<AudioSource>())
        source->playOneShot(clip);
}
