// Changing guns, and drawing and putting them away.

#include "engine/animation/Animator.h"
#include "player/controls/playerControls.h"
#include "player/weapons/gunSwitch.h"
#include "player/weapons/playerWeapons.h"

namespace {

// The rig's animations must fit these, since its animator is switched off once the gun is up.
constexpr float lowerTime = 0.5f;
constexpr float raiseTime = 0.25f;
constexpr float settleTime = 0.33f;
constexpr float startUnholsterDelay = 8.25f;

} // namespace

void playerWeapons::cycleWeaponsRight()
{
    cycleWeapons(1);
}

void playerWeapons::cycleWeaponsLeft()
{
    cycleWeapons(-1);
}

void playerWeapons::cycleWeapons(int step)
{
    if (isPaused || switchingWeapon || get<playerControls>()->inVehicle)
        return;
    shooting = false;
    switchToNextOwned(step);
}

void playerWeapons::switchWeapon()
{
    shooting = false;
    if (!holstered)
        switchToNextOwned(1);
}

// The current weapon comes last, and is then drawn again.
void playerWeapons::switchToNextOwned(int step)
{
    const int count = countOf(weapons);
    for (int tried = 1; tried <= count; ++tried) {
        if (const int num = (curWeapon + count + step * tried) % count; canUseWeapon(num)) {
            start(switchRoutine(num));
            return;
        }
    }
    if (step > 0)
        Log::error("Weapons were not able to be switched!");
}

void playerWeapons::cycleLastWeapon()
{
    if (lastWeapon != -1)
        switchToWeapon(lastWeapon);
}

void playerWeapons::pressedWeaponNum(int num)
{
    if (num >= 0 && num < countOf(weapons) && num != curWeapon && !switchingWeapon && canUseWeapon(num))
        switchToWeapon(num);
}

void playerWeapons::switchToWeapon(int num)
{
    if (playerControls::inTunnel)
        return;
    object().broadcast("stopScan");
    if (const Ref<playerControls> controls = get<playerControls>(); controls->quelliumForm)
        controls->setQuelliumFormState(false);
    if (canEquip)
        start(switchRoutine(num));
}

void playerWeapons::setPopupWeapon(const std::string& pref)
{
    if (canEquip) {
        object().broadcast("stopScan");
        if (pref == "turretDog") {
            spawnVezezid();
            return;
        }
        if (pref == "quelliumBall") {
            get<playerControls>()->setToQuelliumBall();
            return;
        }
        if (const auto found = std::ranges::find(weapons, pref, &weapon::playerPref); found != weapons.end()) {
            switchToWeapon(static_cast<int>(found - weapons.begin()));
            return;
        }
    }
    Log::error("Didn't find matching weapon to: {}", pref);
}

void playerWeapons::refreshCurrentWeapon()
{
    start(switchRoutine(curWeapon));
}

Routine playerWeapons::switchRoutine(int to)
{
    object().broadcast("stopScan");
    switchingWeapon = true;
    refillCounter = 0;
    releaseTempWeapon();
    holsterWeapon();
    playSound(weaponSwitchSound);
    co_await seconds(lowerTime);

    animator->setBool("holster", false);
    changeGun(to);
    co_await seconds(raiseTime);

    // The rig's animator is left for unholsterWeapon's rest to switch off: another switch (the last weapon, a
    // quick-select choice, a new weapon) may have begun lowering the gun meanwhile, and switching it off here would
    // leave that gun half way down until the next one.
    unholsterWeapon();
    holstered = false;
    // The hands may have taken up a temporary weapon meanwhile.
    if (tWeapon)
        holsterWeapon();
    co_await seconds(settleTime);
    switchingWeapon = false;
}

void playerWeapons::changeGun(int to)
{
    const weapon& next = weapons.at(to);
    current().gun->setActive(false);
    next.gun->setActive(true);
    lastWeapon = std::exchange(curWeapon, to);
    updateWeaponStats(to);
    updateWeaponQuantity(next.quantityPref);
    if (switchScript)
        switchScript->updateButtonImage(next.buttonImage);
}

void playerWeapons::holsterWeapon()
{
    mobileButtonUp();
    holstered = true;
    idleHolstered = false;
    animator->setEnabled(true);
    animator->setBool("holster", true);
}

void playerWeapons::resetWeaponToHolster()
{
    holsterWeapon();
    idleHolstered = true;
}

void playerWeapons::holsterWhenIdle()
{
    if (holstered)
        return;
    holsterCounter += Time::delta();
    if (holsterCounter > idleHolsterTime)
        resetWeaponToHolster();
}

void playerWeapons::unholsterWeapon()
{
    if (const Ref<playerControls> controls = get<playerControls>();
        controls->inVehicle || controls->quelliumForm || tWeapon)
        return;
    canEquip = true;
    holstered = false;
    idleHolstered = false;
    holsterCounter = 0;
    animator->setEnabled(true);
    animator->setBool("holster", false);
    animatorRest.stop();
    animatorRest = start(restAnimator());
}

Routine playerWeapons::restAnimator()
{
    co_await seconds(raiseTime);
    // Otherwise the gun is on its way down again, and would hang in mid-air.
    if (!holstered)
        animator->setEnabled(false);
}

void playerWeapons::delayStartUnholster()
{
    start(unholsterAfter(startUnholsterDelay));
}

Routine playerWeapons::unholsterAfter(float delay)
{
    co_await seconds(delay);
    unholsterWeapon();
}

void playerWeapons::HideWeapons()
{
    animator->object().setActive(false);
}

void playerWeapons::RevealWeapons()
{
    animator->object().setActive(true);
}

void playerWeapons::turnOffAllWeapons()
{
    mobileButtonUp();
    HideWeapons();
}
