/*
 * Flies a projectile and delivers its hit, in one of two modes chosen by useRaycastHit.
 * setDestination must come first, since it stores the end points for one mode and the velocity for
 * the other. Flight to a point ends when its progress reaches 1; free flight ends at a trigger,
 * collision or controller hit, which all go through touch. Both meet in arrive, which runs once
 * and either sets off the bombProjectile or destroys the object and strikes targetHit, if there is
 * one.
 */
#include "player/projectiles/bulletManager.h"

#include "creatures/companion/robotPug.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/saves/saveManager.h"
#include "player/projectiles/bombProjectile.h"
#include "player/projectiles/hitReactions.h"

namespace {

const Registered<bulletManager> registered;

constexpr float unitsPerSpeed = 100;
// The share of the way that it turns toward its target in each frame.
constexpr float homingTurn = 4 * Time::physicsStep;

} // namespace

void bulletManager::describe(Type<bulletManager>& type)
{
    type.field("targetSize", &bulletManager::targetSize)
        .field("lifeTime", &bulletManager::lifeTime)
        .field("impactParticle", &bulletManager::impactParticle)
        .field("enemyParticle", &bulletManager::enemyParticle)
        .field("speed", &bulletManager::speed)
        .field("usesExplosion", &bulletManager::usesExplosion)
        .field("shipMissile", &bulletManager::shipMissile)
        .field("enemyMissile", &bulletManager::enemyMissile)
        .field("useParticle", &bulletManager::useParticle)
        .field("useRaycastHit", &bulletManager::useRaycastHit)
        .field("vezezidBullet", &bulletManager::vezezidBullet)
        .field("ignorePlayer", &bulletManager::ignorePlayer)
        .field("damage", &bulletManager::damage)
        .field("used", &bulletManager::used)
        .state("targetHit", &bulletManager::targetHit);
}

void bulletManager::onStart()
{
    controller = get<CharacterController>();
    // This replaces any damage set before the first run. Level 3 gives 0.25 + 0.45 = 0.7.
    if (vezezidBullet)
        damage = 0.25f + 0.15f * static_cast<float>(saveManager::GetInt("trinketBone"));
}

void bulletManager::setDestination(Vec3 hitPoint, Ref<SceneObject> target)
{
    if (useRaycastHit) {
        targetHit = target;
        startPos = object().position();
        impactPos = hitPoint;
    } else {
        // Free flight does not store the target it was given; homing waits for one from
        // getHomingTarget or setHomingTarget.
        homing = shipMissile || saveManager::GetInt("missileHoming") > 0;
        forwardMovement = object().forward() * speed;
    }
}

void bulletManager::getHomingTarget(Ref<SceneObject> other)
{
    if (homing && !targetHit)
        targetHit = other;
}

void bulletManager::update()
{
    // An exploding projectile remains for a moment after it arrives and must stand still
    // meanwhile.
    if (arrived)
        return;
    if (useRaycastHit)
        flyToPoint();
    else if (controller && Time::delta() > 0)
        flyFreely();
}

void bulletManager::flyToPoint()
{
    object().setLocalScale(lerp(object().localScale(), targetSize, goTime));
    const float length = distance(startPos, impactPos);
    // Progress runs from 0 to 1. At speed 1, over 50 units, a frame of 0.02 s adds 0.04, so the
    // flight takes 25 frames, or 100 units a second. A length of 0 counts as arrived, which also
    // avoids dividing by it.
    goTime = length > 0 ? goTime + speed * (Time::delta() / length * unitsPerSpeed) : 1;
    object().setPosition(lerp(startPos, impactPos, goTime));
    if (goTime >= 1)
        arrive();
}

void bulletManager::flyFreely()
{
    // Only the heading is eased toward the target; the speed stays the same, so the path is a
    // curve.
    if (homing && targetHit) {
        const Quat wanted = Quat::lookRotation(targetHit->position() - object().position());
        object().setRotation(slerp(object().rotation(), wanted, homingTurn));
        // If the target dies, it flies on the way it points.
        forwardMovement = object().forward() * speed;
    }
    const Vec3 step = forwardMovement * Time::delta();
    // Volumes are entered only where a frame finds it, so the way to the next one is swept for a volume that it
    // would strike, such as a soft spot thinner than a frame's flight. Solids on the way stop the move itself.
    const float length = step.length();
    // The walk up the parents rules out the projectile's own volumes, such as one on a child
    // object, which would otherwise stop it at once.
    const auto struck = [&](const Collider& other) {
        for (const SceneObject* part = &other.object(); part; part = part->parent().get())
            if (part == &object())
                return false;
        return other.isTrigger() && strikes(other.object());
    };
    // Both its controller and its own volume enter volumes, so the wider of the two is swept.
    Vec3 centre = controller->bounds().center();
    float radius = controller->radius();
    const Vec3 scale = object().worldScale();
    // A sphere is scaled by the largest axis: a radius of 0.5 under a scale of 1, 2, 1 becomes 1.
    // The centre is then taken from that same volume, as it may lie off the controller's.
    const float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    for (const Ref<SphereCollider>& own : object().getAll<SphereCollider>())
        if (own->isEnabled() && own->isTrigger() && own->radius() * grow > radius) {
            radius = own->radius() * grow;
            centre = object().matrix().point(own->center());
        }
    const auto volume =
        length > 0 ? Physics::sphereCast({centre, step}, radius, length, struck, LayerMask::all) : std::nullopt;
    // With a volume ahead, the step is cut to end at it: a step of 2 that meets one at 0.5 moves a
    // quarter of the way. The move may itself run into a solid and end the flight, hence the test
    // of arrived before touching.
    controller->move(volume ? step * (volume->distance / length) : step);
    if (volume && !arrived)
        touch();
}

bool bulletManager::strikes(const SceneObject& other)
{
    // This list is for volumes only. Solid things end a free flight whatever their tag, through
    // onCollisionEnter or onControllerHit.
    const std::string& tag = other.tag();
    return tag == "Enemy" || tag == "Ground" || tag == "Terrain" || tag == "Wall";
}

void bulletManager::onTriggerEnter(Collider& other)
{
    if (strikes(other.object()))
        touch();
}

void bulletManager::onCollisionEnter(const Collision&)
{
    if (const Ref<RigidBody> body = get<RigidBody>(); body && !useRaycastHit)
        body->setKinematic(true);
    touch();
}

void bulletManager::touch()
{
    // On the way to a chosen point contacts are ignored, since the ray has already settled where
    // it ends and what it hits.
    if (useRaycastHit)
        return;
    impactPos = object().position();
    arrive();
}

void bulletManager::arrive()
{
    if (std::exchange(arrived, true))
        return;
    if (usesExplosion) {
        // The object is not destroyed here because the bomb needs it for its blast and removes it
        // itself. targetHit gets no strike of its own in this case.
        if (const Ref<bombProjectile> body = get<bombProjectile>())
            body->doExplosion();
        return;
    }
    object().destroy();
    // A shot that was out of range or met nothing has no target and simply vanishes. strike still
    // reads this object's direction and rotation after destroy has been called.
    if (targetHit)
        strike(*targetHit);
}

void bulletManager::strike(SceneObject& target)
{
    // The part itself decides what the hit is worth.
    SceneObject& whole = hitReactions::wholeOf(target);
    // The push, the choice of effect, the blame and the alert concern the whole creature, while
    // the damage goes to the part that was struck.
    hitReactions::pushBack(whole, object().forward());
    const bool isEnemy = whole.hasTag("Enemy");
    if (const Template& effect = isEnemy ? enemyParticle : impactParticle; useParticle && effect)
        instantiate(*effect, impactPos, object().rotation());
    if (isEnemy)
        hitReactions::blamePlayer(whole);

    // The push and the effect have already happened by now; only the damage and the messages after
    // it are withheld from the player.
    if (target.hasTag("Player") && (vezezidBullet || ignorePlayer))
        return;
    if (vezezidBullet) {
        // This goes out ahead of gotHit, so that the target hears of it before the damage.
        target.send("ignoreStun");
        if (robotPug::pug)
            robotPug::pug->send("hitEnemy");
    }
    target.send("gotHit", damage);
    if (ignorePlayer)
        whole.send("alerted");
}
