// The fire button, what each weapon does with it, and the aim.

#include "economy/scanning/playerScanner.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/saves/saveManager.h"
#include "player/camera/ControllerVibrationHelper.h"
#include "player/controls/playerControls.h"
#include "player/feedback/playerAlertTrigger.h"
#include "player/gadgets/beaconManager.h"
#include "player/gadgets/grapplingHook.h"
#include "player/gadgets/platformGun.h"
#include "player/projectiles/AimedShot.h"
#include "player/temporary/temporaryWeapon.h"
#include "player/weapons/beamWeapon.h"
#include "player/weapons/playerWeapons.h"
#include "player/weapons/weaponNames.h"
#include "story/missions/sideMissionUI.h"
#include "ui/maps/globalMapManager.h"
#include "ui/options/optionsManager.h"

namespace {

constexpr float recoilTime = 0.1f;
constexpr float flashTime = 0.05f;
// Seconds of unbroken fire before fireWhileHeld considers the holoscope.
constexpr float zoomDelay = 0.5f;
// Must stay below switchRoutine's lowerTime, 0.375 against 0.5 seconds. releaseThrow reads
// current() after this wait, and that is still the thrown weapon only because changeGun has not
// run yet.
constexpr float windUpTime = 0.375f;
constexpr float throwForce = 480;
constexpr float throwLift = 60;
constexpr float beaconHideDelay = 0.01f;
constexpr float beaconShowDelay = 0.4f;

// The option only permits automatic fire. Its callers also ask for an autoTarget before they let
// the gun fire by itself.
bool firesAutomatically()
{
    return optionsManager::targetValue == 1;
}

// The eye is about a unit above the body's origin, so from the eye this direction leads to the target.
Vec3 aimDirection(const SceneObject& body, const SceneObject& target)
{
    // With the body at height 0 and a target at height 1, the vertical part is 1 - 1 - 0 = 0, so
    // the direction is level.
    return (target.position() + Vec3::down - body.position()).normalized();
}

} // namespace

void playerWeapons::mobileButtonDown()
{
    if ((sideMissionUI::ui && sideMissionUI::ui->inUse) || globalMapManager::isActive)
        return;
    // Noted even when nothing can be fired, because setAutoTarget asks later whether a finger is
    // still on the button.
    fireHeld = true;
    if (tWeapon) {
        tWeapon->mobileButtonDown();
    } else if (!holstered) {
        // Set before the rate is checked, so a press that comes too early is not lost:
        // fireWhileHeld shoots once shotCounter has caught up, if the button is still down.
        shooting = true;
        if (shotCounter < current().curFirerate)
            return;
        shotCounter = 0;
        if (playerControls::canMove)
            checkWeaponShot();
    } else if (idleHolstered) {
        // This press only draws the gun. shooting stays false, so firing by hand takes another
        // press.
        unholsterWeapon();
    }
}

void playerWeapons::mobileButtonUp()
{
    fireHeld = false;
    // While a lock fires by itself, letting go changes nothing but fireHeld.
    if (firesAutomatically() && autoTarget)
        return;
    if (tWeapon) {
        tWeapon->mobileButtonUp();
        return;
    }
    shooting = false;
    if (current().name == weaponNames::chargeBeam)
        current().gun->get<beamWeapon>()->endCharge();
}

// Repeats the shot for as long as the button or a lock asks for it, and times the zoom.
void playerWeapons::fireWhileHeld()
{
    // Each hold counts afresh toward the zoom.
    if (!playerControls::canMove || !(shooting || (firesAutomatically() && autoTarget))) {
        setZoom(false);
        return;
    }

    zoomCounter += Time::delta();
    // Firing counts as activity, so holsterWhenIdle does not put the gun away in the middle of a
    // burst.
    holsterCounter = 0;
    // curFirerate is the wait between shots, so a larger value is slower. At zero nothing repeats
    // here, and the weapon fires once for each press, from mobileButtonDown.
    if (current().curFirerate > 0 && current().curFirerate <= shotCounter) {
        shotCounter = 0;
        checkWeaponShot();
    }
    // setZoom clears zoomCounter, so this test comes round about every half second of fire, not
    // every frame. Once zooming is on it stays on without another look at the save.
    if (zoomCounter > zoomDelay)
        setZoom(zooming || (current().useHoloscope && saveManager::GetInt("trinketHoloscope") > 0));
}

void playerWeapons::setZoom(bool isActive)
{
    zooming = isActive;
    zoomCounter = 0;
}

// Chooses the action by the weapon's name; a name that is not listed does nothing. Callers have
// already checked the rate of fire and canMove.
void playerWeapons::checkWeaponShot()
{
    holsterCounter = 0;
    const weapon& held = current();
    if (held.name == weaponNames::laser || held.name == weaponNames::missile || held.name == weaponNames::autoRifle) {
        shootBullet(curWeapon);
        makeNoise();
    } else if (held.name == weaponNames::scanner) {
        Log::info("START SCAN CALLED");
        // One button toggles the scan, depending on whether one is running.
        object().broadcast(playerScanner::usingScan ? "stopScan" : "startScan");
    } else if (held.name == weaponNames::bomb) {
        throwBomb(curWeapon);
        makeNoise();
    } else if (held.name == weaponNames::beacon) {
        Log::info("beacon should have thrown");
        // One beacon at a time: the next throw waits until checkBeaconReturn finds the last one
        // gone.
        if (!beaconActive) {
            throwBomb(curWeapon);
            makeNoise();
        }
    } else if (held.name == weaponNames::chargeBeam) {
        // Only begins the charge; mobileButtonUp ends it.
        held.gun->get<beamWeapon>()->startCharge();
    } else if (held.name == weaponNames::grapplingHook) {
        // The hook is left to do its own work: no noise, ammunition or recoil is handled here.
        held.gun->get<grapplingHook>()->doGrapple();
    } else if (held.name == weaponNames::platformGun && held.gun->get<platformGun>()->spawnPlatform()) {
        playSound(held.sound);
        start(shootAnim(curWeapon));
    }
}

void playerWeapons::makeNoise() const
{
    if (playerAlertTrigger::trigger)
        playerAlertTrigger::trigger->updateAlertTrigger(current().alertAmount);
}

void playerWeapons::ControllerVibrationCurrentWeapon() const
{
    if (current().m_VibrateOnFire)
        ControllerVibrationHelper::DoVibration(current().m_VibrationStrength, current().m_VibrationLength);
}

void playerWeapons::shootBullet(int type)
{
    if (current().quantity() <= 0)
        return;
    const weapon& fired = weapons.at(type);
    refillCounter = 0;
    start(shootAnim(type));
    if (fired.gunFlash)
        start(showFlash(fired.gunFlash));

    // Drawn once and used for both the aim and the fallback, so the two stray by the same amount.
    const Vec3 spread = AimedShot::scatter(current().curAccuracy);
    // The ray runs from the camera along targetForward, which may point at a lock, while the
    // bullet itself starts at shotPos. The fallback follows the camera's own forward instead.
    const AimedShot shot{.aim = {cam->position(), targetForward * AimedShot::aimDistance + spread},
                         .layers = layerMask,
                         .range = current().shotDistance,
                         .damage = fired.curDamage,
                         .fallback = object().position() + cam->forward() * AimedShot::aimDistance + spread};
    shot.launch(instantiate(*fired.bullet, shotPos->position(), shotPos->rotation()));

    playSound(fired.sound);
    reduceWeaponQuantity(1);
    ControllerVibrationCurrentWeapon();
}

Routine playerWeapons::shootAnim(int type)
{
    // Taken before the wait, so the same gun's animator is reset even if the player has switched
    // meanwhile.
    const Ref<Animator> gun = weapons[type].gun->get<Animator>();
    gun->setBool("shoot", true);
    co_await seconds(recoilTime);
    gun->setBool("shoot", false);
}

Routine playerWeapons::showFlash(Ref<SceneObject> flash)
{
    flash->setActive(true);
    co_await seconds(flashTime);
    flash->setActive(false);
}

// A throw looks like a switch: the hand goes down, lets go, and comes up with the next one.
void playerWeapons::throwBomb(int type)
{
    Log::info("throw called. quantity limit: {}", current().quantityLimit);
    const int count = getWeaponQuantity(type);
    // With three left, or no limit, the weapon switches to itself and the next one comes up. With
    // one left the hand would be empty, so another weapon is drawn while the last is thrown. With
    // none, only the switch happens.
    if (count > 1 || current().quantityLimit <= 0) {
        Log::info("should have switched to itself fine");
        start(switchRoutine(type));
        start(releaseThrow(type));
    } else if (count == 1) {
        Log::info("switched at quantity 1");
        switchWeapon();
        start(releaseThrow(type));
    } else {
        Log::info("switched at quantity 0");
        switchWeapon();
    }
}

// Runs beside the switch that throwBomb started, and lets go while the hand is still going down.
Routine playerWeapons::releaseThrow(int type)
{
    refillCounter = 0;
    co_await seconds(windUpTime);

    const weapon& thrown = weapons[type];
    SceneObject& body = instantiate(*thrown.bullet, current().gun->position());
    if (thrown.name == weaponNames::beacon) {
        // Kept so that checkBeaconReturn can notice when the body no longer exists.
        beacon = body;
        beaconActive = true;
        thrown.gun->get<beaconModel>()->disableModel(beaconHideDelay);
    }
    // With a level view the lift is 60 to 480 forward, about 7 degrees above the line of sight.
    body.get<RigidBody>()->addForce(cam->forward() * throwForce + Vec3::up * throwLift);
    // Counted at the release, not at the press, so throwBomb still sees the quantity from before
    // the throw.
    reduceWeaponQuantity(1);
    ControllerVibrationCurrentWeapon();
}

void playerWeapons::checkBeaconReturn()
{
    // beaconActive without a beacon means that the thrown body has gone since the last check.
    if (!beaconActive || beacon)
        return;
    beaconActive = false;
    // Looked up by name, since another weapon may be in hand by now.
    for (int num = 0; num < countOf(weapons); ++num) {
        if (weapons[num].name != weaponNames::beacon)
            continue;
        weapons[num].gun->get<beaconModel>()->enableModel(beaconShowDelay);
        // A switch that is under way would be undone.
        if (num == curWeapon && !switchingWeapon)
            refreshCurrentWeapon();
    }
}

void playerWeapons::updateAim()
{
    targetForward = autoTarget ? aimDirection(object(), *autoTarget) : cam->forward();
}

void playerWeapons::setAutoTarget(Ref<SceneObject> other)
{
    // Must come before the mobileButtonUp below, which returns early while automatic fire still
    // has a target.
    autoTarget = other;
    if (other)
        return;
    isVisible = false;
    // The lock's own fire stops with it, but not the fire of a button that is still held: she would hold it on the
    // next foe and nothing would come.
    if (current().name != weaponNames::scanner && firesAutomatically() && !fireHeld)
        mobileButtonUp();
}

bool playerWeapons::checkObjectVisibility(const SceneObject& other) const
{
    if (holstered)
        return false;
    // Starts at the camera, as a shot's ray does, so a target is judged from where it would be
    // aimed at.
    return AimedShot::reaches({cam->position(), aimDirection(object(), other)}, other);
}
