// Out of the water: the leap, the freezing beam and the jet.

#include "creatures/bosses/sharkBoss.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"

namespace {

// A world height: splashes appear here however high or low the shark is at that moment.
constexpr float waterSurface = -75.7f;
constexpr float leapSpeed = 15;
constexpr float fallRate = 16;
constexpr float fastestFall = 50;
constexpr float glideRate = 2;
constexpr float beamThickness = 0.003f;
constexpr float beamLength = 70;
constexpr float beamSpin = 360;
constexpr float fullJetSpeed = 40;
constexpr float jetRate = 6;

// In seconds.
constexpr float cueTime = 0.1f;
constexpr float flightTime = 2.5f;
constexpr float landingShake = 0.3f;
constexpr float beamTime = 1.4f;
constexpr float jetDelay = 0.5f;

} // namespace

void sharkBoss::startAttack()
{
    attacking = true;
    start(doJump());
}

void sharkBoss::endAttack()
{
    // Must be cleared before the next waypoint is set, because setNextWaypoint may itself start an
    // attack, whose flag would then be wiped out.
    attacking = false;
    setToNearestWaypoint();
}

Vec3 sharkBoss::leapAndJet()
{
    animator->setFloat("speed", 0);
    if (jumping)
        glideToLand();
    gravity = clamp(gravity - fallRate * Time::delta(), -fastestFall, fastestFall);
    // Once the jet is on, the heading stays as it was and the jet runs straight.
    if (!jetting)
        rotateToTarget();
    if (shooting)
        stretchBeam();
    if (!jetting)
        return Vec3::up * gravity;
    // Builds up from 0 and levels off towards 40: with frames of 0.02 s it is 4.8 after the first
    // and about 9 after the second.
    jetSpeed = lerp(jetSpeed, fullJetSpeed, jetRate * Time::delta());
    return (Vec3::up * gravity - yChild->forward()) * jetSpeed;
}

Vec3 sharkBoss::sink()
{
    animator->setFloat("speed", 0);
    // Cleared on each frame of the sinking, so that a flag set by a routine still running does not
    // last.
    animator->setBool("attacking", false);
    animator->setBool("shooting", false);
    gravity -= fallRate * Time::delta();
    return Vec3::up * gravity;
}

// Runs on fixed times, not on the landing: 0.1 s of cue, 2.5 s of flight, 0.1 s of cue, 1.4 s of
// beam and 0.5 s of pause, so the jet starts about 4.6 s after the leap. landpoints must not be
// empty, or at() throws.
Routine sharkBoss::doJump()
{
    if (died)
        co_return;
    target = playerControls::player;
    gravity = leapSpeed;
    doWaterSplash();
    play(sharkJump);
    controller->move(Vec3::up * (gravity * Time::delta()));
    co_await pulse(animator, "jumping", cueTime);

    jumping = true;
    landed = false;
    targetLandPos = landpoints.at(static_cast<std::size_t>(nearestOf(landpoints)))->position();
    co_await seconds(flightTime);
    jumping = false;
    co_await doLaserAttack();
}

// Eases only x and z towards the landing point; the height is left to gravity and the controller.
// The shake comes once a leap: exchange is reached only when it is grounded and not rising, and
// landed is true from then on.
void sharkBoss::glideToLand()
{
    const Vec3 here = object().position();
    object().setPosition(lerp(here, targetLandPos.withY(here.y), glideRate * Time::delta()));
    if (controller->isGrounded() && controller->velocity().y <= 0 && !std::exchange(landed, true))
        shakeCamera(landingShake);
}

Routine sharkBoss::doLaserAttack()
{
    if (died)
        co_return;
    co_await pulse(animator, "shooting", cueTime);
    play(sharkLaser);
    shooting = true;
    co_await seconds(beamTime);
    retractBeam();
    co_await seconds(jetDelay);
    doJet();
}

void sharkBoss::stretchBeam()
{
    const auto hit = Physics::raycast({beamPos->position(), beamPos->forward()});
    if (!hit)
        return;
    beamAngle += beamSpin * Time::delta();
    // The beam is modelled about its middle, so it sits halfway to the hit. A hit 35 away puts it
    // 17.5 out with a length scale of 35 / 70 = 0.5.
    beam->setPosition(lerp(beamPos->position(), hit->point, 0.5f));
    beam->setLocalScale({beamThickness, beamThickness, hit->distance / beamLength});
    beam->setLocalEulerAngles({0, 0, beamAngle});
}

void sharkBoss::retractBeam()
{
    beam->setLocalScale(Vec3::one * beamThickness);
    beam->setLocalPosition(Vec3::zero);
    beamAngle = 0;
    shooting = false;
}

void sharkBoss::doJet()
{
    // The boss can die during the waits before this call, and a jet begun then would undo what
    // stopJet did at death.
    if (died)
        return;
    play(sharkJet);
    animator->setBool("attacking", true);
    jetting = true;
    jetSpeed = 0;
    jetParticle->play();
    passThroughPlayer(true);
}

void sharkBoss::stopJet()
{
    animator->setBool("attacking", false);
    jetting = false;
    jetParticle->stop();
    passThroughPlayer(false);
}

// The jet makes for the player and ends only in the water: one that stood its ground would otherwise hold it on land
// for good. It still bites her on the way past.
void sharkBoss::passThroughPlayer(bool through)
{
    if (const Ref<SceneObject> player = playerControls::player)
        if (const auto body = player->get<CharacterController>())
            Physics::ignorePair(*controller, *body, through);
}

void sharkBoss::enteredWater()
{
    // Dropping in or swimming across the surface can bring it here as well; only a jet ends the
    // attack.
    if (!jetting)
        return;
    doWaterSplash();
    stopJet();
    endAttack();
}

void sharkBoss::doWaterSplash()
{
    play(sharkSplash);
    instantiate(*splashParticle, object().position().withY(waterSurface));
}
