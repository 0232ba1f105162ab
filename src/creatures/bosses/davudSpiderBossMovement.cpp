// How the spider turns, walks and hovers.

#include "creatures/bosses/davudSpiderBoss.h"
#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "player/controls/playerControls.h"

namespace {

constexpr float fallRate = 24;
constexpr float groundedFall = -0.5f;
constexpr float sinkSpeed = 5;

// Seconds.
constexpr float walkingAttackInterval = 4;
constexpr float hoveringAttackInterval = 6;
constexpr float standingTime = 2;
constexpr float earliestLanding = 1.75f;

constexpr float walkArrival = 3;
constexpr float shortestWalk = 1;
constexpr float hoverArrival = 4;
constexpr float hoverScatter = 4;
constexpr float centeredWithin = 0.1f;
// Between its capsule and hers once it has landed, so that she can always walk out between it and a wall.
constexpr float roomToLeave = 1.5f;
constexpr int drawsPerDestination = 21;
constexpr int legsToWalk = 3;

// Degrees.
constexpr float turningAbove = 5;
constexpr float fanTilt = -30;

// Shares of the way each second.
constexpr float beamTurnSpeed = 3;
constexpr float turretRate = 6;
constexpr float hoverRate = 6;
constexpr float centeringRate = 4;

} // namespace

void davudSpiderBoss::update()
{
    if (!playerControls::player)
        return;
    const Vec3 player = playerControls::player->position();
    rotateGuns(player);
    if (!isHovering()) {
        if (!controller->isGrounded())
            gravity -= fallRate * Time::delta();
        else if (!jumping)
            gravity = groundedFall;
    }
    act(player);
    move();
    if (!isHovering()) {
        if (fighting)
            checkForIdleAnimation();
        setWalkSound(walking || turning);
    }
    setXRotation(rotateDown ? fanTilt : 0);
}

void davudSpiderBoss::act(Vec3 player)
{
    if (!fighting) {
        rotateTo(player);
    } else if (jumping) {
        vel = Vec3::zero;
        jumpCounter += Time::delta();
        if (jumpCounter <= earliestLanding)
            rotateTo(player);
        else if (!endingJump && controller->isGrounded())
            start(endJump());
    } else if (attacking) {
        if (!isHovering())
            vel = Vec3::zero;
        if (!isHovering() || usingBeamOne)
            rotateTo(player);
    } else if (isHovering()) {
        hover(player);
    } else {
        prowl(player);
    }
}

void davudSpiderBoss::prowl(Vec3 player)
{
    attackCounter += Time::delta();
    if (attackCounter >= walkingAttackInterval) {
        stageOneAttack();
        return;
    }
    idleCounter += Time::delta();
    if (idleCounter < standingTime) {
        vel = Vec3::zero;
        rotateTo(player);
    } else if (walking) {
        rotateTo(walkDest);
        vel = -yChild->forward() * runSpeed;
        if (distance(object().position().flat(), walkDest) < walkArrival) {
            walking = false;
            idleCounter = 0;
        }
    } else {
        chooseWalkDestination();
    }
}

void davudSpiderBoss::hover(Vec3 player)
{
    attackCounter += Time::delta();
    if (attackCounter >= hoveringAttackInterval) {
        stageThreeAttack();
    } else if (idleCounter += Time::delta(); idleCounter > standingTime) {
        const Vec3 way = walkDest - object().position();
        if (!walking) {
            chooseHoverDestination();
        } else if (way.length() < hoverArrival) {
            walking = false;
            idleCounter = 0;
            vel = Vec3::zero;
        } else {
            vel = way.normalized() * hoverSpeed;
        }
    }
    rotateTo(player);
}

void davudSpiderBoss::move()
{
    passOverPlayer(jumping && !endingJump && !died);
    if (endingJump && !died)
        stepOffPlayer();
    if (died) {
        controller->move(Vec3::down * sinkSpeed * Time::delta());
    } else if (isHovering()) {
        if (centeringBoss)
            approachCenter();
        controller->move(lerp(controller->velocity(), vel, hoverRate * Time::delta()) * Time::delta());
    } else {
        controller->move(vel.withY(gravity) * Time::delta());
    }
}

// In a leap it comes down on the floor, not on her head, where its capsule would rest on hers and hold the body up in
// the air over her. Once it has landed the two meet again and part sideways, so that she ends beside it.
void davudSpiderBoss::passOverPlayer(bool through)
{
    const Ref<CharacterController> hers = playerControls::controller;
    if (hers.get() != passedOver.get() || through != passingOver) {
        if (passingOver && passedOver)
            Physics::ignorePair(*controller, *passedOver, false);
        passedOver = hers;
        passingOver = through && hers;
        if (passingOver)
            Physics::ignorePair(*controller, *hers, true);
    }
}

// Landed beside her where a wall meets a pillar or another wall, its round underside, which reaches the floor between
// its legs, would close the corner with her in it: she could not walk out until it walked on, and never once it has
// too few legs left to walk. So it steps back off her as it lands, until there is room for her to leave.
void davudSpiderBoss::stepOffPlayer()
{
    const Ref<CharacterController> hers = playerControls::controller;
    if (!hers || !hers->isEnabled())
        return;
    const Bounds mine = controller->bounds();
    const Bounds theirs = hers->bounds();
    if (theirs.min.y > mine.max.y || theirs.max.y < mine.min.y)
        return;
    Vec3 away = (mine.center() - theirs.center()).flat();
    const float apart = away.length();
    const float room = controller->radius() + hers->radius() + roomToLeave;
    if (apart >= room)
        return;
    away = apart > 0 ? away / apart : -yChild->forward().flat().normalized();
    controller->move(away * std::min(room - apart, runSpeed * Time::delta()));
}

void davudSpiderBoss::approachCenter()
{
    const Vec3 way = walkDest - object().position();
    vel = way.normalized() * hoverSpeed;
    if (way.length() >= hoverArrival)
        return;
    walking = false;
    vel = Vec3::zero;
    object().setPosition(lerp(object().position(), walkDest, centeringRate * Time::delta()));
    centeringBoss = way.length() >= centeredWithin;
}

void davudSpiderBoss::rotateTo(Vec3 point)
{
    if (isHovering())
        turnSpeed = usingBeamOne ? beamTurnSpeed : hoverTurnSpeed;
    const Quat lookRot = steering::heading(object().position() - point);
    turnVelocity = std::abs(yChild->eulerAngles().y - lookRot.eulerAngles().y);
    turning = turnVelocity > turningAbove;
    yChild->setRotation(slerp(yChild->rotation(), lookRot, Time::delta() * turnSpeed));
}

void davudSpiderBoss::rotateGuns(Vec3 player)
{
    const Quat tilt = Quat::euler(Quat::lookRotation(player - object().position()).eulerAngles().x, 0, 0);
    for (const turret& gun : turrets)
        gun.turretTransform->setLocalRotation(
            slerp(gun.turretTransform->localRotation(), tilt, turretRate * Time::delta()));
}

void davudSpiderBoss::setXRotation(float angle)
{
    const Quat tilted = Quat::euler(yChild->localEulerAngles().withX(angle));
    yChild->setLocalRotation(lerp(yChild->localRotation(), tilted, turnSpeed * Time::delta()));
}

void davudSpiderBoss::checkForIdleAnimation()
{
    animator->setBool("walking", turning || vel != Vec3::zero);
}

void davudSpiderBoss::setWalkSound(bool on)
{
    if (std::exchange(playingWalk, on) == on)
        return;
    if (on)
        walkAudio->play();
    else
        walkAudio->stop();
}

void davudSpiderBoss::chooseWalkDestination()
{
    play(seeSound);
    if (checkLimbsLeft() < legsToWalk) {
        idleCounter = 0;
        walking = false;
        return;
    }
    for (int draw = 0; draw < drawsPerDestination; ++draw) {
        const Vec3 point = Random::pick(walkPoints)->position().flat();
        if (point != walkDest && distance(point, object().position().flat()) > shortestWalk) {
            walkDest = point;
            walking = true;
            return;
        }
    }
    Log::warning("No valid walk point was found");
}

void davudSpiderBoss::chooseHoverDestination()
{
    play(seeSound);
    for (int draw = 0; draw < drawsPerDestination; ++draw) {
        Vec3 point = Random::pick(hoverPoints)->position();
        point.y += Random::range(-hoverScatter, hoverScatter);
        if (point != walkDest && distance(point, object().position()) > hoverArrival) {
            walkDest = point;
            walking = true;
            return;
        }
    }
    Log::warning("No valid walk point was found");
}
