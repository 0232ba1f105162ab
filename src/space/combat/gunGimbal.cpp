/*
 * Runs the turrets on enemy ships and the entrance of a warship. A turret faces the artillery room
 * and offers itself as a target in each update, and once started it alternates between bursts and
 * pauses, with shotCounter timing both and canShoot telling which one it is in. destroyerPivot
 * works apart from this, easing its object to the origin while turning it.
 */
#include "space/combat/gunGimbal.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "player/projectiles/AimedShot.h"
#include "player/projectiles/bulletManager.h"
#include "space/combat/artilleryRoom.h"
#include "space/combat/combatCamera.h"
#include "space/combat/shipShots.h"

namespace {

const Registered<gunGimbal, destroyerPivot> registered;

constexpr Vec3 farAway{-1000, 0, 0};
constexpr float arrivalTime = 3;
constexpr float firstYaw = -90;
// In degrees a second.
constexpr float circlingSpeed = 5;

} // namespace

void gunGimbal::describe(Type<gunGimbal>& type)
{
    type.field("bulletPos", &gunGimbal::bulletPos)
        .field("bullet", &gunGimbal::bullet)
        .field("bulletSound", &gunGimbal::bulletSound)
        .field("accuracy", &gunGimbal::accuracy)
        .field("firerate", &gunGimbal::firerate)
        .field("idleTime", &gunGimbal::idleTime)
        .field("startCounter", &gunGimbal::startCounter)
        .field("maxBullets", &gunGimbal::maxBullets)
        .field("health", &gunGimbal::health)
        .field("explosion", &gunGimbal::explosion)
        .message("gotHit", &gunGimbal::gotHit)
        .message("explosionHit", &gunGimbal::gotHit)
        .message("stopShooting", &gunGimbal::stopShooting)
        .message("forceStopShooting", &gunGimbal::forceStopShooting);
}

void gunGimbal::onStart()
{
    // Spreads out turrets that have no start delay: with an idleTime of 6, the first burst comes
    // after 3 to 9 seconds. doStart overwrites it for the others.
    shotCounter = Random::range(-idleTime / 2, idleTime / 2);
    if (startCounter > 0)
        start(doStart());
    else
        started = true;
}

Routine gunGimbal::doStart()
{
    co_await seconds(startCounter);
    started = canShoot = true;
    // Already a full interval, so the first shot comes with the next update.
    shotCounter = firerate;
}

void gunGimbal::update()
{
    if (!artilleryRoom::room)
        return;
    object().lookAt(artilleryRoom::room->object().position());
    if (started)
        fire();
    combatCamera::offerTarget(object(), *get<Renderer>());
}

void gunGimbal::fire()
{
    shotCounter += Time::delta();
    if (canShoot && shotCounter > firerate) {
        // A stopped turret counts no bullets, so its burst does not end and it stays silent.
        if (!shootingStopped)
            shootBullet();
        shotCounter = 0;
    } else if (!canShoot && shotCounter > idleTime) {
        canShoot = true;
        bulletCount = 0;
    }
}

void gunGimbal::shootBullet()
{
    const SceneObject& muzzle = bulletPos ? *bulletPos : object();
    const Vec3 toRoom = (artilleryRoom::room->object().position() - muzzle.position()).normalized();
    // The scatter is added at aimDistance along the way to the room, so it works as an angle,
    // whatever the real distance.
    const Vec3 aim = toRoom * AimedShot::aimDistance + AimedShot::scatter(accuracy);
    const ShipShot shot(*bullet, muzzle, {muzzle.position(), aim});
    // The ray decides before launch. The projectile already exists by then, so a blocked one has
    // to be destroyed.
    if (!shot.hit || shot.hit->object().hasTag("Player")) {
        shot.launch(aim);
        get<AudioSource>()->playOneShot(bulletSound);
    } else {
        // Its own ship is in the way.
        shot.projectile->object().destroy();
    }
    // Blocked shots count as well. With the default of 10, the tenth ends the burst.
    canShoot = ++bulletCount < maxBullets;
}

void gunGimbal::stopShooting()
{
    // Half of the calls use up a bullet. If that takes the count from 9 to 10, the next shot makes
    // it 11, and the comparison still ends the burst.
    if (canShoot && Random::range(0, 2) == 0)
        ++bulletCount;
}

void gunGimbal::gotHit(float amount)
{
    Log::info("{} should have been hit.", object().name());
    // Covers both a turret that started at 0 and one already shot down, so doDestroy runs once.
    if (health <= 0)
        return;
    health -= amount;
    if (health <= 0)
        doDestroy();
}

void gunGimbal::doDestroy()
{
    if (explosion)
        instantiate(*explosion, object().position());
    object().destroy();
}

void destroyerPivot::onStart()
{
    object().setPosition(farAway);
    object().setEulerAngles({0, firstYaw, 0});
}

void destroyerPivot::update()
{
    // goTime is kept between frames, so without this the lerp would pull the ship on during a
    // pause.
    if (Time::delta() == 0)
        return;
    goTime += Time::delta() / arrivalTime;
    angle += circlingSpeed * Time::delta();
    // Starts from the present position with a growing share, so the approach speeds up, and is
    // complete by the time goTime reaches 1, after three seconds.
    object().setPosition(lerp(object().position(), Vec3::zero, goTime));
    object().setEulerAngles({0, firstYaw + angle, 0});
}
