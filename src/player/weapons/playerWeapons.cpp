/*
 * Runs the weapons' frame loop, and puts their state in order when the component is enabled or
 * disabled. onEnable works out the upgraded stats before it cuts the saved counts to capacity. An
 * unpaused update refills, aims, advances the shot timer and only then fires, so that
 * fireWhileHeld sees the time of this frame. The zoom goes on while isPaused is set, and switching
 * by wheel has conditions of its own.
 */
#include "player/weapons/playerWeapons.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "foundation/saves/saveManager.h"
#include "player/weapons/gunSwitch.h"
#include "ui/input/mouseManager.h"

namespace {

const Registered<playerWeapons> registered;

// Fields of view, in degrees.
constexpr float normalView = 50;
constexpr float zoomedView = 35;
constexpr float zoomEase = 3.5f;
// The wheel must turn by more than this in a frame to switch weapons; smaller movements are
// ignored.
constexpr float wheelNotch = 0.5f;

} // namespace

// The stats whose names begin with cur are left out, because updateWeaponStats works them out from
// these fields and the saved levels.
void playerWeapons::weapon::describe(Type<weapon>& type)
{
    type.field("name", &weapon::name)
        .field("bullet", &weapon::bullet)
        .field("gun", &weapon::gun)
        .field("gunFlash", &weapon::gunFlash)
        .field("sound", &weapon::sound)
        .field("shotDistance", &weapon::shotDistance)
        .field("fireRate", &weapon::fireRate)
        .field("quantityLimit", &weapon::quantityLimit)
        .field("quantityPref", &weapon::quantityPref)
        .field("playerPref", &weapon::playerPref)
        .field("alertAmount", &weapon::alertAmount)
        .field("ammoCost", &weapon::ammoCost)
        .field("buttonImage", &weapon::buttonImage)
        .field("fireRatePref", &weapon::fireRatePref)
        .field("capacityPref", &weapon::capacityPref)
        .field("damagePref", &weapon::damagePref)
        .field("accuracyPref", &weapon::accuracyPref)
        .field("radiusPref", &weapon::radiusPref)
        .field("distancePref", &weapon::distancePref)
        .field("refillLimit", &weapon::refillLimit)
        .field("refillTime", &weapon::refillTime)
        .field("useHoloscope", &weapon::useHoloscope)
        .field("m_VibrateOnFire", &weapon::m_VibrateOnFire)
        .field("m_VibrationStrength", &weapon::m_VibrationStrength)
        .field("m_VibrationLength", &weapon::m_VibrationLength);
}

// Methods listed as messages can be called by name, in the way the guns are sent "updateQuantity".
// Renaming one here breaks whoever sends the old name.
void playerWeapons::describe(Type<playerWeapons>& type)
{
    type.field("weapons", &playerWeapons::weapons)
        .field("shotPos", &playerWeapons::shotPos)
        .field("animator", &playerWeapons::animator)
        .field("cam", &playerWeapons::cam)
        .field("layerMask", &playerWeapons::layerMask)
        .field("weaponSwitchSound", &playerWeapons::weaponSwitchSound)
        .field("switchScript", &playerWeapons::switchScript)
        .field("vezezidTemplate", &playerWeapons::vezezidTemplate)
        .field("gunParent", &playerWeapons::gunParent)
        .field("idleHolsterTime", &playerWeapons::idleHolsterTime)
        .state("curWeapon", &playerWeapons::curWeapon)
        .state("holstered", &playerWeapons::holstered)
        .state("shooting", &playerWeapons::shooting)
        .state("switchingWeapon", &playerWeapons::switchingWeapon)
        .state("canEquip", &playerWeapons::canEquip)
        .state("beaconActive", &playerWeapons::beaconActive)
        .state("usingTempWeapon", &playerWeapons::usingTempWeapon)
        .state("carryingObject", &playerWeapons::carryingObject)
        .message("setPause", &playerWeapons::setPause)
        .message("updateUpgrade", &playerWeapons::updateUpgrade)
        .message("gotNewWeapon", &playerWeapons::gotNewWeapon)
        .message("refillAllWeaponAmmo", &playerWeapons::refillAllWeaponAmmo)
        .message("mobileButtonDown", &playerWeapons::mobileButtonDown)
        .message("mobileButtonUp", &playerWeapons::mobileButtonUp)
        .message("cycleWeaponsLeft", &playerWeapons::cycleWeaponsLeft)
        .message("cycleWeaponsRight", &playerWeapons::cycleWeaponsRight)
        .message("cycleLastWeapon", &playerWeapons::cycleLastWeapon)
        .message("holsterWeapon", &playerWeapons::holsterWeapon)
        .message("unholsterWeapon", &playerWeapons::unholsterWeapon)
        .message("droppodHolster", &playerWeapons::droppodHolster)
        .message("resetWeaponToHolster", &playerWeapons::resetWeaponToHolster)
        .message("delayStartUnholster", &playerWeapons::delayStartUnholster);
}

void playerWeapons::onEnable()
{
    canEquip = false;
    // The last scene may have been left while a checkpoint was saving.
    RevealWeapons();
    // Must come before the loop below. curCapacity is 0 until the stats are worked out, so a saved
    // count of 8 would be cut to 0.
    updateUpgrade();
    // The key of the first weapon also marks a fresh save: while it is 0, the weapon is granted
    // and every weapon is filled. Setting it to 1 keeps later scenes from filling them again. The
    // list must not be empty, since at(0) throws then.
    if (const std::string& firstWeapon = weapons.at(0).playerPref; saveManager::GetInt(firstWeapon) == 0) {
        saveManager::SetInt(firstWeapon, 1);
        refillAllWeaponAmmo();
    }
    for (const weapon& each : weapons) {
        // A gift met in space may be more than the weapon holds.
        updateWeaponQuantity(each.quantityPref);
        // updateWeaponQuantity tells only the current gun, so each gun is told here to show its
        // own count.
        each.gun->send("updateQuantity");
    }
}

void playerWeapons::onDisable()
{
    // A hidden player sees no release of the fire button.
    shooting = false;
    // Cleared along with shooting, or the gun would go on firing by itself when the player comes
    // back.
    fireHeld = false;
    // The routines that would have ended these are gone.
    switchingWeapon = false;
    for (const weapon& each : weapons) {
        // Not every weapon has a flash, or a gun with an Animator. Where they exist they are
        // reset, so that a gun put away mid-shot does not return with its flash lit or its
        // shooting pose on.
        if (each.gunFlash)
            each.gunFlash->setActive(false);
        if (const Ref<Animator> gunAnimator = each.gun ? each.gun->get<Animator>() : nullptr)
            gunAnimator->setBool("shoot", false);
    }
}

void playerWeapons::update()
{
    if (!isPaused) {
        refillOverTime();
        updateAim();
        checkBeaconReturn();
        shotCounter += Time::delta();
        fireWhileHeld();
        holsterWhenIdle();
    }

    // A reference into the camera, so the assignment below changes the view itself.
    float& view = cam->get<Camera>()->fieldOfView;
    // Closes a share of the remaining gap each frame. Zooming in from 50 with a frame of 0.02
    // seconds, the first step covers 7 percent of 15 degrees and gives 48.95.
    view = lerp(view, zooming ? zoomedView : normalView, Time::delta() * zoomEase);

    // Not while the game stands still, and not under an open screen, which keeps its input for itself.
    if (Time::scale() > 0 && !mouseManager::isScreenOpen() && std::abs(Input::wheel()) > wheelNotch)
        cycleWeapons(Input::wheel() > 0 ? 1 : -1);
}

void playerWeapons::playSound(const Asset<AudioClip>& sound) const
{
    get<AudioSource>()->playOneShot(sound);
}
