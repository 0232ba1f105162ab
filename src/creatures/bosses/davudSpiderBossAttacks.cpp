// The spider's five attacks: guns and a leap while it has legs, three kinds of beam once it flies.

#include "creatures/bosses/davudSpiderBoss.h"
#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"

namespace {

constexpr int legsToLeap = 3;
constexpr int shotsPerBurst = 30;
constexpr float shotInterval = 0.1f;
// With more degrees than this left to turn, it fires straight ahead.
constexpr float aimingWithin = 15;

constexpr float leapSpeed = 20;
constexpr float leapTime = 3;
// The share of that time for which it follows the player.
constexpr float homingShare = 0.3f;

// Degrees a second.
constexpr float beamSpin = 160;
constexpr float fanSpin = 100;
// Seconds into a spin.
constexpr float beamsOnAt = 1;
constexpr float beamsOffAt = 7.5f;
constexpr float spinTime = 8;
// Long enough that it flies on at once.
constexpr float restedIdle = 10;

} // namespace

// While attacking is set, act() calls neither prowl() nor hover(), the two methods that begin
// attacks, so no second attack can start until the running routine clears the flag. Each attack
// routine has to clear it on its way out, or the spider never moves on.
void davudSpiderBoss::beginAttack()
{
    attacking = true;
    walking = false;
    attackCounter = idleCounter = 0;
}

// Guns and leaps take turns through attackNum, which flips between 0 and 1. With fewer than three
// legs it is put back to 0 before each choice, so every attack is the guns.
void davudSpiderBoss::stageOneAttack()
{
    beginAttack();
    if (checkLimbsLeft() < legsToLeap)
        attackNum = 0;
    if (attackNum == 0)
        activeEnum = start(gunAttack());
    else
        leap = start(jumpAttack());
    attackNum = 1 - attackNum;
}

Routine davudSpiderBoss::gunAttack()
{
    play(gunAttackSound);
    co_await seconds(shotInterval);
    animator->setBool("shooting", true);
    // The list is looked at again for each shot, as it may have changed during the wait. Thirty
    // shots 0.1 s apart make a burst of about three seconds.
    for (int shot = 0; shot < shotsPerBurst && !turrets.empty(); ++shot) {
        // The guns fire in turn: with two turrets, shots 0, 1, 2 and 3 come from guns 0, 1, 0 and
        // 1.
        shootBullet(shot % countOf(turrets));
        co_await seconds(shotInterval);
    }
    animator->setBool("shooting", false);
    attackCounter = 0;
    attacking = false;
}

void davudSpiderBoss::shootBullet(int t)
{
    const turret& gun = turrets.at(t);
    // A destroyed gun still uses up its turn, so the others fire no faster for its loss.
    if (gun.destroyed)
        return;
    SceneObject& shot = instantiate(*bullet, gun.bulletPos->position(), gun.bulletPos->rotation());
    // turnVelocity is the angle that rotateTo() last measured between the body and its goal, not a
    // speed.
    const Vec3 aim =
        turnVelocity < aimingWithin ? playerControls::player->position() - object().position() : shot.forward();
    // An accuracy of 90 gives a scatter of 10, and 100 or more gives none.
    steering::launch(shot, steering::scatteredAim(aim, clamp(100 - bulletAccuracy, 0, 100)) * bulletSpeed);
}

Routine davudSpiderBoss::jumpAttack()
{
    // jumpCounter runs from here, not from lift-off, so the 1.75 s that act() waits before it
    // looks for ground includes the pause below.
    jumpCounter = attackCounter = 0;
    attacking = false;
    jumping = true;
    co_await seconds(1);
    play(jumpSound);
    co_await pulse(animator, "jumping", 0.5f);

    // Here gravity is the upward speed. update() takes 24 from it each second in the air, so the
    // spider rises for about 0.83 s. On the ground update() leaves it alone while jumping is set,
    // or the leap would be cancelled before it began.
    gravity = leapSpeed;
    // It follows the player for the first 0.9 s of the three. The loop ends early when endJump()
    // clears jumping.
    for (float progress = 0; jumping && progress <= 1;) {
        progress += Time::delta() / leapTime;
        if (progress < homingShare)
            walkDest = playerControls::player->position().flat();
        // Only the flat position is changed here; height belongs to move(). progress is a share of
        // the way still left, so a frame of no time has to be skipped or it would move the body
        // all the same.
        const Vec3 here = object().position();
        // Once down, it would slide over the floor to the mark, through walls and into her.
        if (Time::delta() > 0 && !endingJump)
            object().setPosition(lerp(here, walkDest.withY(here.y), progress));
        co_await endOfFrame();
    }
}

Routine davudSpiderBoss::endJump()
{
    play(landSound);
    // Set before the first wait, so that act() does not start this routine again on the next
    // frame. It also lets move() begin stepping the spider off the player.
    endingJump = true;
    co_await nextFrame();
    shakeCamera(1);
    co_await seconds(1);
    // walkDest still holds the mark of the leap. With walking cleared, prowl() draws a new point
    // instead of walking there.
    jumping = walking = endingJump = false;
}

void davudSpiderBoss::stageThreeAttack()
{
    beginAttack();
    const int beam = Random::range(0, 3);
    activeEnum = start(beam == 0 ? doBeamOneAttack() : beam == 1 ? doBeamTwoAttack() : doBeamThreeAttack());
}

void davudSpiderBoss::takeBeamPosition(const SceneObject& point, float height)
{
    walkDest = point.position().withY(height);
    // centeringBoss makes move() call approachCenter() each frame until the spider is within 0.1
    // of walkDest. The point's own height is replaced by the one given.
    centeringBoss = walking = true;
    play(seeSound);
}

Routine davudSpiderBoss::doBeamOneAttack()
{
    takeBeamPosition(*Random::pick(hoverPoints), lowHeight);
    // This keeps act() turning the spider to the player, at the slower beam rate, so the beams
    // sweep after her.
    usingBeamOne = true;
    co_await seconds(1);
    chargeParticle->play();
    co_await seconds(1.5f);
    chargeParticle->stop();
    setBeamState(normalBeams, true);
    co_await seconds(4);
    setBeamState(normalBeams, false);
    co_await seconds(0.5f);
    endBeamAttack();
}

Routine davudSpiderBoss::doBeamTwoAttack()
{
    takeBeamPosition(*centerHoverPoint, lowHeight);
    // Without usingBeamOne, act() does not turn a flying spider during an attack, so the spin is
    // the only thing that changes its heading.
    co_await spinBeams(normalBeams, beamSpin);
    endBeamAttack();
}

Routine davudSpiderBoss::doBeamThreeAttack()
{
    takeBeamPosition(*centerHoverPoint, highHeight);
    rotateDown = true;
    const std::vector fan{fanBeam};
    co_await spinBeams(fan, fanSpin);
    rotateDown = false;
    endBeamAttack();
}

// The list is taken by value because the routine runs on over many frames, and a reference could
// outlive its vector.
Routine davudSpiderBoss::spinBeams(std::vector<Ref<SceneObject>> beams, float degreesPerSecond)
{
    co_await seconds(1.5f);
    chargeParticle->play();
    bool lit = false;
    for (float time = 0; time < spinTime;) {
        // The exchange lets the body run only on a change: once when the beams are due on and once
        // when they are due off. They burn for 6.5 s, which at 160 degrees a second is 1040
        // degrees, nearly three turns.
        if (const bool due = time > beamsOnAt && time <= beamsOffAt; std::exchange(lit, due) != due) {
            chargeParticle->stop();
            setBeamState(beams, due);
        }
        yChild->rotateInWorld({0, degreesPerSecond * Time::delta(), 0});
        time += Time::delta();
        co_await endOfFrame();
    }
    co_await nextFrame();
}

void davudSpiderBoss::endBeamAttack()
{
    attacking = usingBeamOne = false;
    attackCounter = 0;
    idleCounter = restedIdle;
}

void davudSpiderBoss::setBeamState(const std::vector<Ref<SceneObject>>& beams, bool on)
{
    // One looping source serves the whole list, however many beams it holds.
    const Ref<AudioSource> audioSrc = get<AudioSource>();
    if (on) {
        audioSrc->clip = beamSound;
        audioSrc->loop = true;
        audioSrc->play();
    } else {
        audioSrc->stop();
    }
    for (const Ref<SceneObject>& beam : beams)
        beam->setActive(on);
}
