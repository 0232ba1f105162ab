// Walking, falling, swimming, jumping and gliding. Vertical figures are in the unit of `gravity`.

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"

namespace {

constexpr float gravityToSpeed = 8;
// Keeps the body pressed to the ground.
constexpr float groundedGravity = -0.5f;
constexpr float fallRate = 3;
constexpr float fastestFall = -7;
constexpr float fastestBallFall = -0.33f;
constexpr float swimRate = 2;
constexpr float fastestSwim = 1.25f;
constexpr float scanSettleRate = 1.5f;
constexpr float jumpGravity = 1.7f;
constexpr float swimStrokeGravity = 0.5f;
constexpr float glideGravity = 0.25f;
constexpr float swingGravity = 3;

// In seconds. A press this early, or this late after a ledge, still jumps.
constexpr float jumpGrace = 0.15f;
constexpr float longestGlide = 3;
constexpr float shortestHeardFall = 0.5f;
constexpr float swingTime = 2.5f;

constexpr float swingSpeed = 35;
constexpr float pushEasing = 3;
// A contact further from the middle than this share of the height is at the feet or the head.
constexpr float flankReach = 0.35f;
constexpr float ceilingAngle = 100;

} // namespace

// Has to run before updateJump and move in a frame: it resets fallInFrame, updateJump may replace
// that value, and move reads it.
void playerControls::applyGravity()
{
    fallInFrame = 0;
    if (usingGravity && controller->isGrounded()) {
        if (controller->isEnabled()) {
            // jumpCounter is the time spent off the ground, so stepping down a low ledge makes no
            // landing sound.
            if (jumpCounter > shortestHeardFall)
                doSound(landSound);
            jumpCounter = 0;
            canJump = true;
        }
        gravity = groundedGravity;
    } else if (usingGravity && controller->isEnabled()) {
        fallOrSwim();
    } else if (usingGravity) {
        gravity -= fallRate * Time::delta();
    }
    gravity = std::max(gravity, quelliumForm ? fastestBallFall : fastestFall);
}

void playerControls::fallOrSwim()
{
    const float dt = Time::delta();
    if (!inWater)
        gravity -= fallInFrame = fallRate * dt;
    else if (scanning)
        gravity = moveTowards(gravity, 0, scanSettleRate * dt);
    else
        gravity += (holdingJump ? swimRate : -swimRate) * dt;

    jumpCounter += dt;
    if (jumpCounter > jumpGrace)
        canJump = false;
    if (inWater)
        gravity = clamp(gravity, -fastestSwim, fastestSwim);
    // Otherwise a rising player would hang under the ceiling until the fall had used up the upward
    // speed.
    if (controller->touchedAbove())
        gravity = std::min(gravity, 0.f);
}

void playerControls::updateJump()
{
    if (applyJump) {
        applyJumpCounter += Time::delta();
        applyJump = applyJumpCounter <= jumpGrace;
    }
    if (canMove && !tooSteep && applyJump && (canJump || forcingJump || pressedInTime)) {
        // With speedModifier 1 a jump on land peaks after 1.7 / 3 = 0.57 s, about 3.85 units up.
        gravity = inWater ? swimStrokeGravity : jumpGravity * speedModifier;
        if (!inWater) {
            doSound(jumpSound);
            fallInFrame = usingGravity ? fallRate * Time::delta() : 0;
        }
        forcingJump = canJump = applyJump = false;
        // A jump earns one glide, as stopGlide clears this again.
        canGlide = true;
    }
    pressedInTime = pressedInTime && applyJump;
    if (gliding) {
        // Overrides the fall from applyGravity with a steady rise of 0.25 * 8 = 2 units a second,
        // about 6 units in the longest glide.
        gravity = glideGravity;
        fallInFrame = 0;
        glideCounter += Time::delta();
        if (glideCounter >= longestGlide)
            stopGlide();
    }
}

void playerControls::doJump()
{
    if (!canMove) {
        gravity = groundedGravity;
        return;
    }
    readTrinkets();
    holdingJump = applyJump = true;
    // Remembers that the press came while a jump was allowed: pressed 0.14 s after a ledge, it
    // still counts if canJump lapses before updateJump can act on it.
    pressedInTime = canJump;
    applyJumpCounter = 0;
    if (saveManager::GetInt("playerHover") > 0)
        startGlide();
}

// A quick tap still jumps after its release, because stopGlide clears applyJump only when a glide
// was on.
void playerControls::releaseJump()
{
    holdingJump = false;
    stopGlide();
}

void playerControls::forceJump()
{
    // forcingJump waives the need for ground, but updateJump still demands canMove and no steep
    // contact.
    applyJump = forcingJump = true;
    applyJumpCounter = 0;
    if (saveManager::GetInt("playerHover") > 0)
        startGlide();
}

void playerControls::startGlide()
{
    // The canJump test keeps the press that jumps off the ground from starting a glide as well.
    if (inVehicle || quelliumForm || gliding || canJump || !glideBoots || inWater || !canGlide)
        return;
    glideSrc->play();
    gliding = true;
    glideCounter = 0;
}

void playerControls::stopGlide()
{
    if (!gliding)
        return;
    if (glideSrc)
        glideSrc->stop();
    canGlide = gliding = applyJump = false;
}

void playerControls::move()
{
    const float dt = Time::delta();
    // Half of the frame's fall gives the mean speed over the frame, so the arc does not depend on
    // the frame rate. With frames of 0.1 s, a jump at 1.7 moves at 1.55, then falls to 1.4 and
    // moves at 1.25.
    const float meanGravity = std::max(gravity - fallInFrame / 2, quelliumForm ? fastestBallFall : fastestFall);
    // Gravity takes its share of the direction, so the player walks at 0.89 of the full speed and falls at 0.71.
    const Vec3 wanted = object().forward() * z + object().right() * x + Vec3::up * meanGravity;
    const Vec3 walk = lowest(highest(wanted, -Vec3::one), Vec3::one).normalized() * fullSpeed();
    const Vec3 rise = Vec3::up * (meanGravity * gravityToSpeed);
    // Stored without pace, so it can be above zero while canMove is false; footSteps tests canMove
    // for that reason.
    playerVelocity = walk + rise;
    realtimeAddedVel = lerp(realtimeAddedVel, addedVelocity, dt * pushEasing);

    const float pace = !canMove ? 0 : quelliumForm ? ballSpeedFactor : 1;
    // rise stays outside pace, so a stopped player still falls. walk loses its vertical part, or
    // gravity would count twice.
    const Vec3 velocity = walk.flat() * pace + rise + swingVelocity + realtimeAddedVel;
    controller->move(isPaused ? Vec3::zero : velocity * dt);
}

void playerControls::onControllerHit(const ControllerHit& hit)
{
    const float slope = angleBetween(Vec3::up, hit.normal);
    const float height = (hit.point.y - object().position().y) / controller->height();
    // At the feet a slope beyond slopeLimit counts, at the head an overhang; a contact on the
    // flank is a plain wall and never does. With a height of 2, a contact 0.8 below the middle
    // gives -0.4, which is the feet.
    tooSteep = height < -flankReach ? slope > controller->slopeLimit : height > flankReach && slope > ceilingAngle;
    if (tooSteep) {
        applyJump = false;
        stopGlide();
    }
}

void playerControls::addSwingVelocity(Vec3 dir)
{
    start(swing(dir * swingSpeed));
}

Routine playerControls::swing(Vec3 push)
{
    gravity = swingGravity;
    // The push fades in a straight line, so half of it is left after 1.25 s.
    for (float progress = 0; progress < 1;) {
        progress += Time::delta() / swingTime;
        swingVelocity = lerp(push, Vec3::zero, progress);
        co_await endOfFrame();
    }
}
