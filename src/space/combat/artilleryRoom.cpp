/*
 * Runs the turret's frame and keeps the ship alive in combat. update() follows the trigger, then
 * lets the player look, turn, aim and fire unless a dodge or the abort question is in progress;
 * the camera, bars, shield and dodge timer carry on either way. gotHit() takes damage from the
 * shield first and then the hull, and starts the ending when the hull reaches its lowest value.
 * dodging is the state they share: while it is set, the turret is frozen and hits do nothing.
 */
#include "space/combat/artilleryRoom.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "player/camera/cameraManager.h"
#include "space/combat/shipSpawner.h"
#include "space/ship/shipManager.h"
#include "space/ship/shipStats.h"
#include "ui/input/mouseManager.h"

namespace {

const Registered<artilleryRoom> registered;

// The faint look the button settles into after it flashes white on becoming ready.
constexpr Color dodgeButtonColor{1, 1, 1, 0.329f};
constexpr float hitShakeTime = 0.15f;
// In the story's fight the hull stops here, and the shield stays down.
constexpr float storyHullFloor = 2;
constexpr float storyRebootTime = 1000;

} // namespace

void artilleryRoom::describe(Type<artilleryRoom>& type)
{
    type.base<shieldedShip>()
        .field("roomPivot", &artilleryRoom::roomPivot)
        .field("cam", &artilleryRoom::cam)
        .field("cameraAnimator", &artilleryRoom::cameraAnimator)
        .field("turning", &artilleryRoom::turning)
        .field("cameraSensitivity", &artilleryRoom::cameraSensitivity)
        .field("lookSpeed", &artilleryRoom::lookSpeed)
        .field("weapons", &artilleryRoom::weapons)
        .field("bulletPos", &artilleryRoom::bulletPos)
        .field("weaponParent", &artilleryRoom::weaponParent)
        .field("shotSound", &artilleryRoom::shotSound)
        .field("arrowPivot", &artilleryRoom::arrowPivot)
        .field("reticule", &artilleryRoom::reticule)
        .field("heatIcon", &artilleryRoom::heatIcon)
        .field("shieldBar", &artilleryRoom::shieldBar)
        .field("hullBar", &artilleryRoom::hullBar)
        .field("gunButton", &artilleryRoom::gunButton)
        .field("dodgeButton", &artilleryRoom::dodgeButton)
        .field("m_DodgeTooltip", &artilleryRoom::m_DodgeTooltip)
        .field("m_ChangeWeaponTooltip", &artilleryRoom::m_ChangeWeaponTooltip)
        .field("dodgeSound", &artilleryRoom::dodgeSound)
        .field("dodgeRecharged", &artilleryRoom::dodgeRecharged)
        .field("shipIcon", &artilleryRoom::shipIcon)
        .field("abortSound", &artilleryRoom::abortSound)
        .field("abortButtons", &artilleryRoom::abortButtons)
        .field("shipSpawn", &artilleryRoom::shipSpawn)
        .field("deathParticle", &artilleryRoom::deathParticle)
        .field("specialCombat", &artilleryRoom::specialCombat)
        .field("specialDialogue", &artilleryRoom::specialDialogue)
        .sceneField("loadSceneAtEnd", &artilleryRoom::loadSceneAtEnd)
        .field("storyScene", &artilleryRoom::storyScene)
        .state("hullHealth", &artilleryRoom::hullHealth)
        .state("curWeapon", &artilleryRoom::curWeapon)
        .state("canShoot", &artilleryRoom::canShoot)
        .state("heatCounter", &artilleryRoom::heatCounter)
        .state("overheated", &artilleryRoom::overheated)
        .state("targeting", &artilleryRoom::targeting)
        .state("followingTarget", &artilleryRoom::followingTarget)
        .state("dodging", &artilleryRoom::dodging)
        .state("canDodge", &artilleryRoom::canDodge)
        .state("canAbort", &artilleryRoom::canAbort)
        .state("showingAbort", &artilleryRoom::showingAbort)
        .message("gotHit", &artilleryRoom::gotHit)
        .message("getTarget", &artilleryRoom::getTarget)
        .message("OnShootDown", &artilleryRoom::OnShootDown)
        .message("OnShootUp", &artilleryRoom::OnShootUp)
        .message("doDodge", &artilleryRoom::doDodge)
        .message("activateWeapon", &artilleryRoom::activateWeapon)
        .message("setupAbort", &artilleryRoom::setupAbort)
        .message("confirmAbort", &artilleryRoom::confirmAbort)
        .message("cancelAbort", &artilleryRoom::cancelAbort)
        .message("doTargetFollow", &artilleryRoom::doTargetFollow)
        .message("setZoom", &artilleryRoom::setZoom);
}

void artilleryRoom::onStart()
{
    // Static, so other code reaches the current fight's turret through it; a newly started room
    // replaces the last one.
    room = this;
    mouseManager::setAiming(*this, true);
    dodgeTime = dodgeInterval();
    // When raiseShield() reports success, the hull carries over from shipManager. Otherwise this
    // room sets up a full hull of its own.
    if (raiseShield()) {
        hullHealth = shipManager::hullHealth;
        origHull = shipManager::hullMax;
        Log::info("Shield health:{}", shieldHealth);
    } else {
        hullHealth = origHull = shipManager::upgraded(10, 2, "hullMaxHealth");
    }
    setupWeapons();
    start(delayAbort());
}

void artilleryRoom::update()
{
    // The trigger is followed even while the turret is frozen, or letting go of it would be missed.
    if (Input::pressed("Shoot") && !Pointer::isOnWidget())
        OnShootDown();
    if (Input::released("Shoot"))
        OnShootUp();
    // Paused, or only just resumed by a press that has done its job.
    if (Time::delta() == 0)
        return;

    // Comes before the check below, so that an abort question opened or closed in this frame
    // already counts.
    readAbort();
    if (!dodging && !showingAbort) {
        readButtons();
        // The order matters: turn() uses the look input read just before it, aim() needs the
        // camera where turn() has left it, and the guns then find bulletPath up to date.
        readLook();
        turn();
        aim();
        updateGuns();
    } else {
        // Both values are zeroed, so the sound swells up from silence afterwards and does not
        // resume at its old loudness.
        turning->volume = turnVolume = 0;
    }
    moveCamera();
    shipStats::easeBar(hullBar->object(), hullHealth / origHull);
    shipStats::easeBar(shieldBar->object(), shieldHealth / origShield);
    rechargeShield();
    updateDodge();
}

void artilleryRoom::readButtons()
{
    if (Input::pressed("Target") || Input::pressed("TabRight"))
        toggleFollowing();
    if (Input::pressed("Jump"))
        doDodge();
    if (Input::pressed("Action") || Input::pressed("TabLeft"))
        activateWeapon();
}

void artilleryRoom::playSound(const Asset<AudioClip>& clip) const
{
    get<AudioSource>()->playOneShot(clip);
}

void artilleryRoom::gotHit(float amount)
{
    Log::info("GOT HIT BY SHIP");
    // A dodged hit skips everything in this block, including the camera shake and the shield's
    // restart.
    if (!dodging) {
        cam->get<cameraManager>()->doCameraShake(hitShakeTime);
        // In the story's fight, a counter set 1000 seconds back takes the place of the usual
        // restart, so the shield does not return during a normal fight.
        if (specialCombat)
            shieldCounter = -storyRebootTime;
        else
            rebootShield();

        // Whatever shield is left absorbs the whole hit, with nothing passed on to the hull.
        // afterDefense() applies to the hull only; the shield loses the raw amount.
        if (shieldHealth > 0)
            addShieldHealth(-amount);
        else
            hullHealth -= shipManager::afterDefense(amount);
        const float lowest = specialCombat ? storyHullFloor : 0;
        // The clamp lands exactly on the limit, which makes the equality test below valid. In the
        // story's fight, a hull of 3 that loses 4 stops at 2 and starts the special scene;
        // elsewhere it stops at 0 and the ship dies.
        hullHealth = clamp(hullHealth, lowest, origHull);
        if (hullHealth == lowest)
            start(specialCombat ? doSpecialScene() : doDeath());
    }
    // Copies the result to shipManager, where onStart() reads the hull for the next fight.
    shipManager::hullHealth = hullHealth;
    shipManager::shieldHealth = shieldHealth;
}

void artilleryRoom::doDodge()
{
    if (showingAbort)
        return;
    // Done even when no dodge is ready: the finger on the dodge button would otherwise pass for a
    // short tap when lifted and toggle target following.
    cancelTap();
    // canDodge covers the cooldown and dodging the manoeuvre itself. They end on separate timers,
    // so both are needed.
    if (!canDodge || dodging)
        return;
    playSound(dodgeSound);
    canDodge = false;
    dodgeCooldown = 0;
    setDodgeShown(false);
    dodging = true;
    get<BoxCollider>()->setEnabled(false);
    setDodgeAnimation(true);
    start(resetDodge());
}

// The animation flag drops after one second, but the collider stays off and the turret frozen for
// one more, so the ship remains out of reach while it swings back.
Routine artilleryRoom::resetDodge()
{
    co_await seconds(1);
    setDodgeAnimation(false);
    co_await seconds(1);
    dodging = false;
    get<BoxCollider>()->setEnabled(true);
}

void artilleryRoom::setDodgeAnimation(bool on)
{
    get<Animator>()->setBool("dodging", on);
    cameraAnimator->setBool("dodging", on);
}

void artilleryRoom::setDodgeShown(bool shown)
{
    dodgeButton->setEnabled(shown);
    m_DodgeTooltip->setActive(shown);
}

// The cooldown runs from the start of the dodge, so the dodge's own two seconds count toward it:
// with a dodgeTime of 15, the next one is ready about 13 seconds after the turret is free again.
void artilleryRoom::updateDodge()
{
    if (canDodge) {
        dodgeButton->color = lerp(dodgeButton->color, dodgeButtonColor, 4 * Time::delta());
        return;
    }
    dodgeCooldown += Time::delta();
    if (dodgeCooldown > dodgeTime) {
        canDodge = true;
        setDodgeShown(true);
        // Starts at white so that the easing above shows a flash fading to the resting colour over
        // the next frames.
        dodgeButton->color = Color::white;
        playSound(dodgeRecharged);
    }
}
