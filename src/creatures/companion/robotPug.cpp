/*
 * Drives a companion that either fights one target or keeps close to the player. Each physics step
 * clears the stride, lets `serve` choose between fighting, heading straight for her and following
 * her trail, and then moves the controller once with gravity added. Steering turns only `yChild`,
 * while the root leans with the slope in the frame update. The trigger volume proposes targets,
 * and `fight` lets go of them. Running out of time or reaching the hit limit both lead to
 * `stopUsingPug`, which ends the service and starts the removal.
 */
#include "creatures/companion/robotPug.h"

#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/projectiles/bulletManager.h"
#include "player/weapons/playerWeapons.h"
#include "world/activation/puzzleNodes.h"

namespace {

const Registered<robotPug, pugAggroTrigger, vezezidUnlock> registered;

constexpr float timePerCollar = 0.15f;
constexpr int hitLimit = 20;
constexpr float sitTime = 1;
constexpr float dissolveTime = 1.5f;
constexpr float groundedSpeed = -0.5f;
constexpr float fallAcceleration = 3;

// It chases until it is within the first, and then stands until the target is beyond the second.
constexpr float standDistance = 18;
constexpr float chaseDistance = 28;
constexpr float shotInterval = 0.5f;
constexpr float recoilTime = 0.1f;
constexpr float shotRange = 100;
constexpr float missDistance = 1000;
// A share of the remaining turn for one physics step, so the gun must be turned from the physics
// update and not once a frame.
constexpr float gunTurn = 5 * Time::physicsStep;
constexpr float barkRest = 2;

constexpr float runDistance = 12;
constexpr float heelDistance = 6;
constexpr float playerPosSampleInterval = 1;
constexpr float timeToWaitToGetToNextPlayerPos = 10;

} // namespace

void robotPug::describe(Type<robotPug>& type)
{
    type.field("walkSpeed", &robotPug::walkSpeed)
        .field("runSpeed", &robotPug::runSpeed)
        .field("turnSpeed", &robotPug::turnSpeed)
        .field("timeAlive", &robotPug::timeAlive)
        .field("yChild", &robotPug::yChild)
        .field("animator", &robotPug::animator)
        .field("gun", &robotPug::gun)
        .field("bulletPos", &robotPug::bulletPos)
        .field("bullet", &robotPug::bullet)
        .field("layerMask", &robotPug::layerMask)
        .field("barkSound", &robotPug::barkSound)
        .field("bowWowSound", &robotPug::bowWowSound)
        .state("aggroTarget", &robotPug::aggroTarget)
        .state("hitCounter", &robotPug::hitCounter)
        .state("doneUsing", &robotPug::doneUsing)
        .message("hitEnemy", &robotPug::hitEnemy);
}

void robotPug::onStart()
{
    steering::handHeadingTo(*yChild, object());
    pug = object();
    controller = get<CharacterController>();
    // Each collar adds 15 percent of the base time: with two of them, 60 seconds become 60 + 60 *
    // 2 * 0.15 = 78.
    timeAlive += timeAlive * static_cast<float>(saveManager::GetInt("trinketCollar")) * timePerCollar;
    if (playerControls::player) {
        // All slots get a real place, so the trail holds no unset position if she is out of sight
        // from the beginning.
        playerPositions.fill(playerControls::player->position());
        updatePlayerPosition();
    }
}

void robotPug::physicsUpdate()
{
    // This is the velocity left by the previous step's move, since the controller moves at the end
    // of this method.
    animator->setFloat("speed", controller->velocity().length());
    move = {};
    // Once its service is over, `move` stays zero, but gravity below still brings it down to the
    // ground.
    if (!doneUsing)
        serve();
    // The small downward speed on the ground keeps it pressed there. In the air the fall speed
    // builds up by 3 each second.
    gravity = controller->isGrounded() ? groundedSpeed : gravity - fallAcceleration * Time::delta();
    controller->move((move * speed).withY(gravity) * Time::delta());
}

void robotPug::serve()
{
    doneCounter += Time::delta();
    // This does not leave the method: the rest of the step still runs, and `doneUsing` keeps
    // `serve` from being called in the next one.
    if (doneCounter > timeAlive)
        stopUsingPug();
    if (aggroTarget) {
        fight();
    } else if (playerControls::player) {
        updatePlayerPosition();
        // While she is in a vehicle it heads straight for her even if the ray to her is blocked,
        // and the trail is not used.
        if (bCanSeePlayer || playerControls::m_bInsideVehicle)
            moveTowards(playerControls::player->position());
        else
            followTrail();
    }
}

void robotPug::getAggroTarget(Ref<SceneObject> other)
{
    // The first target wins. Others are ignored until `fight` clears it, which keeps the dog from
    // switching between creatures in the volume.
    if (aggroTarget)
        return;
    aggroTarget = other;
    // The target is taken even while the bark is resting; only the sound is held back.
    if (canBark) {
        get<AudioSource>()->playOneShot(barkSound);
        start(resetBark());
    }
}

Routine robotPug::resetBark()
{
    canBark = false;
    co_await seconds(barkRest);
    canBark = true;
}

void robotPug::fight()
{
    // Clears the greeting, so it sounds again the next time the dog comes to heel after a fight.
    usedBowWow = false;
    const float gap = distance(object().position(), aggroTarget->position());
    // Two distances stop it from flickering between standing and running. At a gap of 20 it keeps
    // running if it was running, but keeps standing if it had already come within 18; only beyond
    // 28 does it set off again.
    attackIdle = gap < standDistance || (attackIdle && gap <= chaseDistance);
    if (attackIdle) {
        rotateGun();
        shootCounter += Time::delta();
        if (shootCounter > shotInterval) {
            shootCounter = 0;
            shootBullet();
        }
    } else {
        // After a target it turns first and then sets off; on its way back to her it does the opposite.
        speed = runSpeed;
        rotateToDestination(aggroTarget->position());
        move = -yChild->forward();
        rotateGunZero();
    }
    // Dead fish and flyers keep their tag, and are only switched off.
    if (aggroTarget->hasTag("Untagged") || !aggroTarget->isActive())
        aggroTarget = nullptr;
}

void robotPug::shootBullet()
{
    start(shootAnimation());
    const Vec3 muzzle = bulletPos->position();
    const Ref<bulletManager> shot = instantiate(*bullet, muzzle, bulletPos->rotation()).get<bulletManager>();
    // Parallel to the line from its body to 1 below the target: the muzzle belongs about 1 above its origin.
    const Vec3 aim = aggroTarget->position() - Vec3::up - object().position();
    // The ray has no length limit, and its result sets the shot's end. No hit sends it 1000 ahead
    // of the muzzle, a hit at 140 gives it the point but no object, and a hit at 60 gives it both.
    const auto hit = Physics::raycast({muzzle, aim}, infinity, layerMask);
    if (!hit) {
        shot->setDestination(muzzle + bulletPos->forward() * missDistance, nullptr);
    } else if (hit->distance >= shotRange) {
        shot->cancelParticle();
        shot->setDestination(hit->point, nullptr);
    } else {
        Log::info("Pug gun tag: {}", hit->object().tag());
        if (shot)
            shot->setDestination(hit->point, hit->object());
    }
}

Routine robotPug::shootAnimation()
{
    animator->setBool("shooting", true);
    co_await seconds(recoilTime);
    animator->setBool("shooting", false);
}

void robotPug::hitEnemy()
{
    // Counts reports from its shots, not shots fired: the twentieth report ends its service.
    if (++hitCounter >= hitLimit)
        stopUsingPug();
}

// Keeps the ring that `followTrail` walks along. It must run before the choice of movement in
// `serve`, which reads `bCanSeePlayer`.
void robotPug::updatePlayerPosition()
{
    const Vec3 player = playerControls::player->position();
    const auto hit = Physics::raycast({object().position(), player - object().position()});
    // She counts as seen if the ray meets nothing or meets her first. The old value is kept to
    // recognize the step in which sight is lost.
    const bool sawHer = std::exchange(bCanSeePlayer, !hit || playerControls::player == hit->object());
    if (bCanSeePlayer) {
        // While she is in view the trail shrinks to a single slot that follows her, so it begins
        // at the last place where she was seen.
        playerPositions[playerPosSampleLastVis] = player;
        playerPosSampleNewest = playerPosSampleLastVis;
        return;
    }
    // Losing sight restarts the clock, so the first new sample comes a full interval after the
    // last sighting.
    timeSinceLastPlayerPosSample = sawHer ? 0 : timeSinceLastPlayerPosSample + Time::delta();
    if (timeSinceLastPlayerPosSample <= playerPosSampleInterval)
        return;
    timeSinceLastPlayerPosSample = 0;
    // A full ring drops the new sample and keeps the slot the dog is heading for. Walking to slot
    // 0 with the newest in 3, next is (3 + 1) % 4 = 0, so nothing is written until it has moved
    // on.
    if (const int next = (playerPosSampleNewest + 1) % numPlayerPosSamples; next != playerPosSampleLastVis) {
        playerPosSampleNewest = next;
        playerPositions[next] = player;
    }
}

void robotPug::followTrail()
{
    const bool reached = distance(object().position(), playerPositions[playerPosSampleLastVis]) < 1;
    timeSinceLastPlayerPosReached = reached ? 0 : timeSinceLastPlayerPosReached + Time::delta();
    // It jumps in two cases: when it has not reached a place for more than 10 seconds, or when it
    // stands at the newest place and still cannot see her.
    if (timeSinceLastPlayerPosReached > timeToWaitToGetToNextPlayerPos ||
        (reached && playerPosSampleLastVis == playerPosSampleNewest)) {
        jumpToPlayer();
        return;
    }
    // The step forward cannot pass the newest sample, because reaching that one has already led to
    // the jump above.
    if (reached)
        playerPosSampleLastVis = (playerPosSampleLastVis + 1) % numPlayerPosSamples;
    moveTowards(playerPositions[playerPosSampleLastVis]);
}

void robotPug::jumpToPlayer()
{
    const SceneObject& player = *playerControls::player;
    // One unit behind her, along her own forward axis.
    object().setPosition(player.position() - player.forward());
    // As good as unturned: its heading lives in yChild.
    object().setEulerAngles({0, player.rotation().y, 0});
    timeSinceLastPlayerPosReached = 0;
    // Reduces the trail to her present place; otherwise the dog would walk back to the samples it
    // has just skipped.
    playerPosSampleLastVis = playerPosSampleNewest;
    playerPositions[playerPosSampleNewest] = player.position();
}

void robotPug::moveTowards(Vec3 destination)
{
    const float gap = distance(object().position(), destination);
    const bool waiting = playerControls::m_bInsideVehicle;
    // In plain view it runs at a gap of 15, walks at 8 and stands at 5. With her in a vehicle it
    // still runs at 15, but waits at 8. On the trail it runs whatever the gap.
    if (gap > runDistance || (!bCanSeePlayer && !waiting))
        headFor(destination, runSpeed);
    else if (gap > heelDistance && !waiting)
        headFor(destination, walkSpeed);
    else if (!std::exchange(usedBowWow, true))
        get<AudioSource>()->playOneShot(bowWowSound);
}

void robotPug::headFor(Vec3 destination, float pace)
{
    speed = pace;
    move = -yChild->forward();
    rotateToDestination(destination);
}

void robotPug::rotateToDestination(Vec3 destination)
{
    steering::turnBody(*yChild, object().position(), destination, Time::physicsStep * turnSpeed);
}

void robotPug::rotateGun()
{
    gun->setRotation(slerp(gun->rotation(), steering::heading(aggroTarget->position() - gun->position()), gunTurn));
}

void robotPug::rotateGunZero()
{
    // Eases back in local space, so the gun comes to rest in line with its parent whichever way
    // the dog is turning.
    gun->setLocalRotation(slerp(gun->localRotation(), Quat::identity, gunTurn));
}

void robotPug::rotateToSlope()
{
    steering::leanOnSlope(object(), layerMask, normal);
}

void robotPug::stopUsingPug()
{
    // The time limit and the hit limit can both arrive here. The exchange lets only the first
    // start the removal routine.
    if (std::exchange(doneUsing, true))
        return;
    animator->setBool("sitting", true);
    start(doDestroy());
}

// It sits for 1 second and dissolves for 1.5, so the object goes 2.5 seconds after its service
// ends.
Routine robotPug::doDestroy()
{
    co_await seconds(sitTime);
    object().broadcast("doDissolveOut");
    co_await seconds(dissolveTime);
    object().destroy();
}

void pugAggroTrigger::describe(Type<pugAggroTrigger>& type)
{
    type.field("pug", &pugAggroTrigger::pug);
}

// Runs for as long as something stays inside, so a creature turned down earlier is proposed again
// and can be taken once the current target is dropped.
void pugAggroTrigger::onTriggerStay(Collider& other)
{
    using enum basicGroundEnemy::aggressionType;
    SceneObject& found = other.object();
    if (!found.hasTag("Enemy") || found.get<puzzleAnimate>())
        return;
    const Ref<basicGroundEnemy> creature = found.get<basicGroundEnemy>();
    // An "Enemy" without a `basicGroundEnemy` counts as hostile. For the rest the configured type
    // decides, so a `random` creature is passed over even if it turned out aggressive.
    if (!creature || creature->behaviorType == aggressive || creature->behaviorType == projectile)
        pug->getAggroTarget(found);
}

void vezezidUnlock::describe(Type<vezezidUnlock>& type)
{
    type.field("vezezidTemplate", &vezezidUnlock::vezezidTemplate);
}

void vezezidUnlock::onStart()
{
    playerWeapons& weapons = *playerWeapons::manager();
    weapons.gotNewWeapon("turretDog");
    weapons.setActiveVezezid(instantiate(*vezezidTemplate, object().position()));
}
