#include "creatures/health/enemyTurret.h"

#include "creatures/steering.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<enemyTurret> registered;

// How far beyond its reach the player must go before it sounds its warning again.
constexpr float standDownMargin = 30;

} // namespace

void enemyTurret::describe(Type<enemyTurret>& type)
{
    type.field("health", &enemyTurret::health)
        .field("bulletsPerAttack", &enemyTurret::bulletsPerAttack)
        .field("attackSpeed", &enemyTurret::attackSpeed)
        .field("bulletSpeed", &enemyTurret::bulletSpeed)
        .field("attackDelay", &enemyTurret::attackDelay)
        .field("accuracy", &enemyTurret::accuracy)
        .field("turretRotate", &enemyTurret::turretRotate)
        .field("rotateSpeed", &enemyTurret::rotateSpeed)
        .field("attackDistance", &enemyTurret::attackDistance)
        .field("useForwardAim", &enemyTurret::useForwardAim)
        .field("bulletPos", &enemyTurret::bulletPos)
        .field("bullet", &enemyTurret::bullet)
        .field("shootSound", &enemyTurret::shootSound)
        .field("startAttackSound", &enemyTurret::startAttackSound)
        .field("explosionParticle", &enemyTurret::explosionParticle)
        .field("target", &enemyTurret::target)
        .state("shooting", &enemyTurret::shooting)
        .message("gotHit", &enemyTurret::gotHit)
        .message("explosionHit", &enemyTurret::explosionHit);
}

void enemyTurret::onStart()
{
    audioSrc = get<AudioSource>();
}

void enemyTurret::update()
{
    if (!target) {
        target = playerControls::player;
        return;
    }
    const Vec3 away = object().position() - target->position();
    const float turn = steering::shareThisFrame(Time::physicsStep * rotateSpeed);
    if (away.length() < attackDistance) {
        if (away != Vec3::zero)
            turretRotate->setRotation(slerp(turretRotate->rotation(), Quat::lookRotation(away), turn));
        engage();
    } else {
        turretRotate->setLocalRotation(slerp(turretRotate->localRotation(), Quat::identity, turn));
    }
    if (away.length() > attackDistance + standDownMargin)
        attacking = false;
}

void enemyTurret::engage()
{
    if (!std::exchange(attacking, true))
        play(startAttackSound);
    if (shooting || !canSee())
        return;
    attackCounter += Time::delta();
    if (attackCounter > attackDelay) {
        start(doAttack());
        attackCounter = 0;
    }
}

bool enemyTurret::canSee() const
{
    const auto hit = Physics::raycast({bulletPos->position(), target->position() - bulletPos->position()});
    const bool clear = !hit || target == hit->object();
    Log::info("{}", clear ? "Can see!" : "Can't see!");
    return clear;
}

Routine enemyTurret::doAttack()
{
    shooting = true;
    co_await endOfFrame();
    // Each shot is timed from the first. A wait ends in the first frame after its time, and counted from one shot to
    // the next those late parts would add up, stretching the burst at a low frame rate beyond the hurt cooldown.
    const float began = Time::now();
    for (int shot = 0; shot < bulletsPerAttack && target; ++shot) {
        SceneObject& projectile = instantiate(*bullet, bulletPos->position(), bulletPos->rotation());
        const Vec3 aim = useForwardAim ? bulletPos->forward() : target->position() - bulletPos->position();
        steering::launch(projectile, steering::scatteredAim(aim, clamp(100 - accuracy, 0, 100)) * bulletSpeed);
        play(shootSound);
        co_await seconds(began + static_cast<float>(shot + 1) * attackSpeed - Time::now());
    }
    shooting = false;
}

void enemyTurret::gotHit(float amount)
{
    if (destroyed)
        return;
    health -= amount;
    if (health <= 0)
        explode();
    else
        object().broadcast("enemyHurt");
}

void enemyTurret::explode()
{
    destroyed = true;
    if (explosionParticle)
        instantiate(*explosionParticle, turretRotate->position());
    // Or the dog and the aim assist would go on attacking the wreck; and a lock already on it ends as on a kill, as the
    // wreck stays in sight.
    object().setTag("Untagged");
    if (playerControls::player)
        playerControls::player->broadcast("killedEnemy", Ref<SceneObject>(object()));
    turretRotate->destroy();
    destroyComponent();
}

void enemyTurret::play(const Asset<AudioClip>& sound)
{
    if (audioSrc)
        audioSrc->playOneShot(sound);
}
