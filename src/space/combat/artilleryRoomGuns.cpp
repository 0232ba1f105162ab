// The ship's weapons: their upgrades, firing, heat, and changing between them.

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Graphic.h"
#include "foundation/saves/saveManager.h"
#include "player/camera/ControllerVibrationHelper.h"
#include "player/projectiles/bulletManager.h"
#include "space/combat/artilleryRoom.h"
#include "space/combat/shipShots.h"
#include "space/ship/shipManager.h"

namespace {

// Heat lost each second; twice as much with the trigger let go.
constexpr float coolingRate = 0.075f;
constexpr float overheatTime = 4;
constexpr float zoomDelay = 0.5f;
// Along each gun's own z.
constexpr float gunRest = 1.2f;
constexpr float gunRecoil = 0.6f;
// In degrees, and degrees a second.
constexpr float stowedAngle = 90;
constexpr float stowSpeed = 180;

} // namespace

void artilleryRoom::weapon::describe(Type<weapon>& type)
{
    type.field("name", &weapon::name)
        .field("gunPivot", &weapon::gunPivot)
        .field("guns", &weapon::guns)
        .field("bullet", &weapon::bullet)
        .field("unlockPref", &weapon::unlockPref)
        .field("buttonImage", &weapon::buttonImage)
        .field("fireRate", &weapon::fireRate)
        .field("fireratePref", &weapon::fireratePref)
        .field("prefFireRate", &weapon::prefFireRate)
        .field("damage", &weapon::damage)
        .field("damagePref", &weapon::damagePref)
        .field("prefDamageRate", &weapon::prefDamageRate)
        .field("accuracy", &weapon::accuracy)
        .field("accuracyPref", &weapon::accuracyPref)
        .field("prefAccRate", &weapon::prefAccRate)
        .field("cooldownPref", &weapon::cooldownPref)
        .field("useCooldown", &weapon::useCooldown);
}

bool artilleryRoom::weapon::isAvailable() const
{
    // An empty unlockPref marks a weapon that needs no unlocking.
    return unlockPref.empty() || saveManager::GetInt(unlockPref) > 0;
}

void artilleryRoom::setupWeapons()
{
    updateWeaponStats();
    heatColor = origHeatColor = heatIcon->color;
    m_ChangeWeaponTooltip->setActive(std::ranges::count_if(weapons, &weapon::isAvailable) > 1);

    curWeapon = saveManager::GetInt("lastShipWeapon");
    // The range is checked before activeWeapon() uses the saved number. The fallback needs at
    // least one available weapon, since find_if would otherwise give the end of the list.
    if (curWeapon < 0 || curWeapon >= countOf(weapons) || !activeWeapon().isAvailable())
        curWeapon = static_cast<int>(std::ranges::find_if(weapons, &weapon::isAvailable) - weapons.begin());
    start(doWeaponActivation(curWeapon));
}

void artilleryRoom::updateWeaponStats()
{
    for (weapon& gun : weapons) {
        // The rate is the seconds between shots, so its upgrade step is negative, while those of
        // damage and accuracy are not.
        gun.curFireRate = shipManager::upgraded(gun.fireRate, -gun.prefFireRate, gun.fireratePref);
        gun.curDamage = shipManager::upgraded(gun.damage, gun.prefDamageRate, gun.damagePref);
        gun.curAccuracy = clamp(shipManager::upgraded(gun.accuracy, gun.prefAccRate, gun.accuracyPref), 0, 100);
        // Heat for each second of fire, whatever the rate.
        const float curCooldown = shipManager::upgraded(0.25f, -0.03f, gun.cooldownPref);
        // At 0.25 a second against cooling of 0.075, held fire gains about 0.175 a second and
        // overheats after roughly 5.7 seconds, with a slow gun as with a fast one.
        gun.shootCooldown = curCooldown * gun.curFireRate;
        Log::info("{} dps: {}", gun.name, gun.curDamage / gun.curFireRate);
    }
}

void artilleryRoom::OnShootDown()
{
    cancelTap();
    shooting = true;
}

void artilleryRoom::updateGuns()
{
    // Runs on while the trigger is up, so the first shot after a rest comes at once.
    shotCounter += Time::delta();
    coolDown();
    if (canShoot && shooting) {
        holdFire();
    } else if (canShoot) {
        // This second call makes the double rate. A weapon that uses heat goes without it while
        // overheated, so the four seconds take off 0.3, and a gun that stopped at 1 comes back at
        // about 0.7.
        if (!overheated || !activeWeapon().useCooldown)
            coolDown();
        if (zooming)
            setZoom(false);
    }
    showHeat();
    for (const Ref<SceneObject>& gun : activeWeapon().guns)
        gun->setLocalPosition(lerp(gun->localPosition(), gun->localPosition().withZ(gunRest), 8 * Time::delta()));
}

void artilleryRoom::holdFire()
{
    const weapon& gun = activeWeapon();
    // The overheat flag belongs to the ship and not to one weapon, so changing guns does not end
    // the pause.
    if (!overheated && shotCounter > gun.curFireRate) {
        if (gun.useCooldown)
            heatCounter += gun.shootCooldown;
        shootBullet();
        shotCounter = 0;
        // Tested after the shot, so the one that fills the gauge still goes off.
        if (heatCounter >= 1)
            start(doOverheat());
    }
    zoomCounter += Time::delta();
    // Once the zoom is on, the save is no longer read.
    if (zoomCounter > zoomDelay)
        setZoom(zooming || saveManager::GetInt("trinketHoloscope") > 0);
}

void artilleryRoom::coolDown()
{
    heatCounter = std::max(heatCounter - coolingRate * Time::delta(), 0.f);
}

Routine artilleryRoom::doOverheat()
{
    overheated = true;
    co_await seconds(overheatTime);
    overheated = false;
    // showHeat may have left the icon partway to white.
    heatIcon->color = origHeatColor.withAlpha(heatCounter);
}

void artilleryRoom::showHeat()
{
    if (!overheated)
        return heatIcon->setAlpha(heatCounter);
    // A swing lasts a tenth of a second. Then the goal flips between white and the original
    // colour, which makes the icon blink while overheated is set.
    heatColorTime += 10 * Time::delta();
    heatIcon->color = lerp(heatIcon->color, heatColor.withAlpha(heatCounter), heatColorTime);
    if (heatColorTime >= 1) {
        heatColor = heatColor == Color::white ? origHeatColor : Color::white;
        heatColorTime = 0;
    }
}

void artilleryRoom::shootBullet()
{
    cancelTap();
    const weapon& gun = activeWeapon();
    // Starts at the camera and not at the barrel, so that what the shot meets is what lies along
    // the player's view. The projectile then flies there from its muzzle.
    const Ray line{cam->object().position(), bulletPath};
    if (gun.name == "Railgun") {
        // gunStep moves on before the beam here, but after the shot for the other guns. This
        // branch also skips the recoil and the shared sound, as the railgun plays its own.
        advanceMuzzle();
        gun.gunPivot->get<railgunWeapon>()->activateBeam(gunStep, line, gun.curDamage);
        return;
    }

    const ShipShot shot(*gun.bullet, *bulletPos.at(gunStep), line);
    SceneObject& barrel = *gun.guns.at(gunStep);
    barrel.setLocalPosition(barrel.localPosition().withZ(gunRecoil));
    // Comes after the muzzle and the barrel have both been looked up, so that they belong to the
    // same gun.
    advanceMuzzle();
    // A shot that met nothing within range gets neither damage nor a homing target.
    if (shot.launch(bulletPath)) {
        shot.projectile->setDamage(gun.curDamage);
        if (targetingTarget)
            shot.projectile->setHomingTarget(targetingTarget);
    }
    ControllerVibrationHelper::DoVibration(0.5f, 0.2f);
    playSound(shotSound);
}

void artilleryRoom::activateWeapon()
{
    // False until the last change is complete, so two animations cannot turn weaponParent against
    // each other.
    if (!canShoot)
        return;
    const int previous = curWeapon;
    // Ends at the latest on the current weapon, which is itself available. With 0 and 2 unlocked
    // out of three, 0 leads to 2, and 2 back to 0.
    do
        curWeapon = (curWeapon + 1) % countOf(weapons);
    while (!activeWeapon().isAvailable());
    if (curWeapon != previous)
        start(doWeaponActivation(curWeapon));
}

Routine artilleryRoom::doWeaponActivation(int n)
{
    canShoot = false;
    saveManager::SetInt("lastShipWeapon", n);
    gunButton->sprite = activeWeapon().buttonImage;

    float angle = 0;
    // Down to 90 degrees and up again, half a second each way. The guns are swapped at the end of
    // the first leg, while stowed; after the second, the same loop changes nothing.
    for (const float goal : {stowedAngle, 0.f}) {
        // The exact comparison ends because moveTowards stops on the goal instead of passing it.
        while (angle != goal) {
            co_await nextFrame();
            angle = moveTowards(angle, goal, stowSpeed * Time::delta());
            weaponParent->setLocalEulerAngles({angle, 0, 0});
        }
        for (const weapon& gun : weapons)
            gun.gunPivot->setActive(&gun == &activeWeapon());
    }
    canShoot = true;
}
