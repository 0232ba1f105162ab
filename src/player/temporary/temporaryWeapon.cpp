/*
 * Runs a weapon that can be picked up, used until its health is spent, and dropped. A tap, a
 * message or the pickup button leads to attachToPlayer, which puts it in hand and registers it
 * with playerWeapons; notifyWeapons asks playerWeapons to let it go. While attacking is set,
 * update calls attack, which swings, fires or, for a shield, drops the weapon. Melee hits, shots
 * and blows to a shield each cost one health through reduceHealth, and the last one breaks it.
 */
#include "player/temporary/temporaryWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "player/camera/cameraManager.h"
#include "player/carrying/pickupButton.h"
#include "player/controls/playerControls.h"
#include "player/projectiles/AimedShot.h"
#include "player/projectiles/bulletManager.h"
#include "player/temporary/hitEnemy.h"
#include "player/temporary/temporaryShield.h"
#include "player/weapons/playerWeapons.h"
#include "ui/pause/pauseManager.h"
#include "world/activation/worldTap.h"

namespace {

const Registered<temporaryWeapon> registered;

constexpr float poseEase = 8;
constexpr float swapDelay = 0.25f;
constexpr float shotPulse = 0.01f;
constexpr float perfectAccuracy = 100;
constexpr float worldBottom = -1000;

} // namespace

void temporaryWeapon::describe(Type<temporaryWeapon>& type)
{
    type.field("health", &temporaryWeapon::health)
        .field("pickupDistance", &temporaryWeapon::pickupDistance)
        .field("parentedPosition", &temporaryWeapon::parentedPosition)
        .field("parentedRotation", &temporaryWeapon::parentedRotation)
        .field("breakParticle", &temporaryWeapon::breakParticle)
        .field("parentedScale", &temporaryWeapon::parentedScale)
        .field("weaponType", &temporaryWeapon::weaponType)
        .field("damage", &temporaryWeapon::damage)
        .field("attackTime", &temporaryWeapon::attackTime)
        .field("pickupSound", &temporaryWeapon::pickupSound)
        .field("attackSound", &temporaryWeapon::attackSound)
        .field("attackSoundDelay", &temporaryWeapon::attackSoundDelay)
        .field("animator", &temporaryWeapon::animator)
        .field("parameter", &temporaryWeapon::parameter)
        .field("hEnemy", &temporaryWeapon::hEnemy)
        .field("projectile", &temporaryWeapon::projectile)
        .field("projectileVelocity", &temporaryWeapon::projectileVelocity)
        .field("projectileAccuracy", &temporaryWeapon::projectileAccuracy)
        .field("projectilePos", &temporaryWeapon::projectilePos)
        .field("arm", &temporaryWeapon::arm)
        .state("attached", &temporaryWeapon::attached)
        .message("fingerRaycast", &temporaryWeapon::fingerRaycast)
        .message("doRaycastEvent", &temporaryWeapon::doRaycastEvent)
        .message("pressedPickupButton", &temporaryWeapon::pressedPickupButton)
        .message("gotHit", &temporaryWeapon::gotHit);
}

void temporaryWeapon::onStart()
{
    // Kept as the size to return to after a drop, and as the base for parentedScale.
    origScale = object().localScale();
    // The hit volume sends its own damage field, so it has to be given the weapon's value.
    if (hEnemy)
        hEnemy->damage = damage;
    if (animator)
        animator->setEnabled(false);
    Scenes::unloading().add(this, &temporaryWeapon::OnLevelFinishedLoading);
}

void temporaryWeapon::OnLevelFinishedLoading()
{
    notifyWeapons();
    object().destroy();
}

void temporaryWeapon::update()
{
    if (pauseManager::IsPaused())
        return;
    // This counts between attacks too, so after a break of at least attackTime the first shot
    // leaves at once.
    attackCounter += Time::delta();
    if (worldTapPoint())
        fingerRaycast();
    easePose();
    if (playerControls::isDropPressed())
        notifyWeapons();
    // Removes a loose weapon that has fallen out of the world.
    if (!attached && object().position().y < worldBottom)
        object().destroy();
    if (attacking)
        attack();
}

void temporaryWeapon::easePose()
{
    SceneObject& self = object();
    const float ease = Time::delta() * poseEase;
    // The pose of a loose weapon is left to its rigid body; only its scale is eased below.
    if (attached) {
        // Without a parent, the local pose is that in the world.
        const bool inHand = static_cast<bool>(self.parent());
        self.setLocalPosition(lerp(self.localPosition(), inHand ? parentedPosition : targetPos, ease));
        self.setLocalRotation(lerp(self.localRotation(), inHand ? Quat::euler(parentedRotation) : targetRot, ease));
    }
    // With an origScale of 2 and a parentedScale of 0.5, the weapon shrinks to 1 in hand and grows
    // back to 2 once dropped.
    const Vec3 scale = attached ? origScale * parentedScale : origScale;
    if (!approximately(distance(self.localScale(), scale), 0))
        self.setLocalScale(lerp(self.localScale(), scale, ease));
}

void temporaryWeapon::fingerRaycast()
{
    if (!canUse || attached || !playerControls::player ||
        distance(playerControls::player->position(), object().position()) >= pickupDistance)
        return;
    // The ray is cast only after the cheaper checks, and the weapon must be the very object it
    // meets, so one behind something else is not picked up.
    const auto hit = worldTap();
    if (hit && &hit->object() == &object())
        attachToPlayer();
}

void temporaryWeapon::doRaycastEvent(float distance)
{
    if (distance < pickupDistance)
        attachToPlayer();
}

void temporaryWeapon::pressedPickupButton()
{
    if (attached)
        notifyWeapons();
    else
        attachToPlayer();
}

bool temporaryWeapon::isHeld() const
{
    // Without a manager nothing counts as held, which makes notifyWeapons do nothing.
    return playerWeapons::manager() && playerWeapons::manager()->tWeapon.get() == this;
}

void temporaryWeapon::attachToPlayer()
{
    const Ref<playerWeapons> weapons = playerWeapons::manager();
    if (isHeld() || weapons->isCarryingObject() || weapons->get<playerControls>()->quelliumForm)
        return;
    // If another temporary weapon is in use, it is dropped first and the pickup tried again a
    // quarter of a second later. The second try repeats every check, since things may have changed
    // during the wait.
    if (weapons->usingTempWeapon) {
        weapons->dropTempWeapon();
        start(delayPickup());
        return;
    }

    get<AudioSource>()->playOneShot(pickupSound);
    setInHand(true);
    weapons->setTemporaryWeapon(this);
    if (pickupButton::button)
        pickupButton::button->setButtonState(true, "Drop", object());
}

Routine temporaryWeapon::delayPickup()
{
    co_await seconds(swapDelay);
    attachToPlayer();
}

void temporaryWeapon::detachFromPlayer()
{
    // Otherwise update would go on attacking with a weapon that is no longer in hand.
    attacking = false;
    setInHand(false);
}

void temporaryWeapon::setInHand(bool held)
{
    attached = held;
    // A kinematic body follows its parent instead of falling; on release, physics takes over
    // again.
    get<RigidBody>()->setKinematic(held);
    object().setParent(held ? playerWeapons::manager()->gunParent : nullptr);
    if (animator)
        animator->setEnabled(held);
    if (arm)
        arm->setActive(held);
    if (const Ref<temporaryShield> shieldScript = get<temporaryShield>();
        shieldScript && weaponType == tempType::shield)
        shieldScript->setShieldState(held);
}

void temporaryWeapon::notifyWeapons()
{
    if (isHeld())
        playerWeapons::manager()->dropTempWeapon();
}

// Leaves the weapon for good at a given place in the world. Being attached without a parent makes
// easePose glide it to targetPos and targetRot, and clearing canUse stops taps from picking it up
// again.
void temporaryWeapon::endPickupUse(Vec3 endPos, Quat endRot)
{
    // Letting go has to come first: detachFromPlayer clears attached and makes the body dynamic,
    // which would undo the lines below if it ran after them.
    notifyWeapons();
    targetPos = endPos;
    targetRot = endRot;
    attached = true;
    canUse = false;
    // An attached weapon is scaled by this, so 1 brings it back to its original size.
    parentedScale = 1;
    get<RigidBody>()->setKinematic(true);
    object().setParent(nullptr);
}

void temporaryWeapon::attack()
{
    if (weaponType == tempType::melee) {
        doMeleeAttack();
    } else if (weaponType == tempType::shield) {
        notifyWeapons();
    } else if (weaponType == tempType::projectile && attackCounter >= attackTime) {
        // Restarting from zero keeps shots at least attackTime apart: with 0.5, at most two a
        // second.
        attackCounter = 0;
        shootProjectile();
    }
}

void temporaryWeapon::doMeleeAttack()
{
    // attack comes here on every frame while attacking is set; a new swing has to wait until
    // doAnimation has ended the last.
    if (attackActive)
        return;
    setArmed(true);
    start(doAttackSound());
    start(doAnimation(attackTime));
}

void temporaryWeapon::setArmed(bool armed)
{
    attackActive = armed;
    if (hEnemy)
        hEnemy->weaponLocked = !armed;
}

// For a swing, the duration is also how long the hit volume stays armed. A shot passes only
// shotPulse, to flick the parameter on and off, and was never armed, so the disarming at the end
// changes nothing for it.
Routine temporaryWeapon::doAnimation(float duration)
{
    if (animator)
        animator->setBool(parameter, true);
    co_await seconds(duration);
    if (animator)
        animator->setBool(parameter, false);
    setArmed(false);
}

Routine temporaryWeapon::doAttackSound()
{
    co_await seconds(attackSoundDelay);
    get<AudioSource>()->playOneShot(attackSound);
}

void temporaryWeapon::shootProjectile()
{
    start(doAnimation(shotPulse));
    const SceneObject& cam = *playerWeapons::manager()->cam;
    // Scatter grows as accuracy falls: an accuracy of 100 passes 0, and one of 90 passes 10.
    const Vec3 reach =
        cam.forward() * AimedShot::aimDistance + AimedShot::scatter(perfectAccuracy - projectileAccuracy);
    // The aim starts at the camera, though the projectile itself appears at projectilePos. The
    // fallback is the same reach measured from the weapon.
    const AimedShot shot{.aim = {cam.position(), reach}, .damage = damage, .fallback = object().position() + reach};

    SceneObject& fired = instantiate(*projectile, projectilePos->position(), projectilePos->rotation());
    shot.launch(fired);
    // Normalizing leaves only the direction of reach, so projectileVelocity alone sets the speed.
    if (const Ref<RigidBody> body = fired.get<RigidBody>(); body && !fired.get<bulletManager>())
        body->setVelocity(reach.normalized() * projectileVelocity);
    get<AudioSource>()->playOneShot(attackSound);
    // This comes last because it may destroy the weapon.
    reduceHealth();
}

void temporaryWeapon::gotHit()
{
    // A blow costs a shield one health, however strong it was; other weapons ignore it.
    if (weaponType == tempType::shield)
        reduceHealth();
}

// A health of 3 lasts for three uses: the third brings it to 0 and breaks the weapon.
void temporaryWeapon::reduceHealth()
{
    // Further hits in the frame in which it breaks must not break it again.
    if (--health <= 0 && !std::exchange(broken, true))
        doDestroy();
}

void temporaryWeapon::doDestroy()
{
    Log::info("DO DESTROY CALLED ON WEAPON");
    // The weapon is released while it still exists, so that playerWeapons is not left holding a
    // destroyed one.
    notifyWeapons();
    if (breakParticle)
        instantiate(*breakParticle, object().position());
    object().destroy();
}
