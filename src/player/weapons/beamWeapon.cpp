/*
 * Charges a shot while fire is held and turns it into a beam on release. startCharge sets the
 * charging flag, update then grows beamStrength through charge each frame, and endCharge hands the
 * strength reached to fire, which shows the beam and takes one round through pWeapons.
 * stopCharging is the shared reset, for a release as well as for onDisable.
 */
#include "player/weapons/beamWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/saves/saveManager.h"
#include "player/feedback/playerAlertTrigger.h"
#include "player/weapons/playerWeapons.h"

namespace {

const Registered<beamWeapon> registered;

constexpr float readyStrength = 0.5f;
constexpr float lowestPitch = 0.5f;
constexpr float blinkTime = 0.1f;
constexpr float recoilTime = 0.25f;
constexpr float noiseRadius = 100;
constexpr float fullSphereScale = 0.04f;
constexpr float sphereEase = 6;
constexpr float fullBeamWidth = 0.03f;
constexpr float fadedBeamWidth = 0.01f;
constexpr float beamLength = 20;
constexpr float beamEase = 3;

} // namespace

void beamWeapon::describe(Type<beamWeapon>& type)
{
    type.field("beamSphere", &beamWeapon::beamSphere)
        .field("beam", &beamWeapon::beam)
        .field("chargeSound", &beamWeapon::chargeSound)
        .field("shotSound", &beamWeapon::shotSound)
        .field("pWeapons", &beamWeapon::pWeapons)
        .field("qText", &beamWeapon::qText)
        .field("beamParticle", &beamWeapon::beamParticle)
        .state("beamStrength", &beamWeapon::beamStrength);
}

void beamWeapon::onCreate()
{
    audioSrc = get<AudioSource>();
    animator = get<Animator>();
}

// A gun that is put away mid-shot must not come back with its beam or charge.
void beamWeapon::onDisable()
{
    stopCharging();
    animator->setBool("shoot", false);
    beam->setActive(false);
}

void beamWeapon::update()
{
    if (charging)
        charge();
    const Vec3 sphereScale = Vec3::one * beamStrength * fullSphereScale;
    // The sphere eases toward its size, so it shrinks over several frames once stopCharging has
    // set beamStrength to 0.
    beamSphere->setLocalScale(lerp(beamSphere->localScale(), sphereScale, Time::delta() * sphereEase));
    if (beam->isActiveSelf())
        thinBeam();
}

void beamWeapon::startCharge()
{
    if (saveManager::GetInt("chargeQuantity") <= 0)
        return;
    beamParticle->play();
    // Each level takes 0.6 seconds off a full charge: 4 seconds at level 0, 1 second at level 5.
    beamSpeed = 4 - 0.6f * static_cast<float>(saveManager::GetInt("chargeSpeed"));
    animator->setBool("charge", true);
    audioSrc->clip = chargeSound;
    audioSrc->pitch = lowestPitch;
    audioSrc->play();
    charging = true;
    beamStrength = 0;
}

void beamWeapon::charge()
{
    // A beamSpeed of 0 or less would break the division, so it counts as a full charge at once.
    beamStrength = beamSpeed > 0 ? clamp01(beamStrength + Time::delta() / beamSpeed) : 1;
    audioSrc->pitch = beamStrength + lowestPitch;
    if (beamStrength < readyStrength)
        return;
    blinkCounter += Time::delta();
    if (blinkCounter > blinkTime) {
        blinkCounter = 0;
        qText->setEnabled(!qText->isEnabled());
    }
}

void beamWeapon::endCharge()
{
    // Copied first, because stopCharging sets beamStrength to 0.
    const float strength = beamStrength;
    pWeapons->resetRefillCounter();
    stopCharging();
    // A release at half charge or less costs no round.
    if (strength > readyStrength)
        fire(strength);
}

void beamWeapon::stopCharging()
{
    beamParticle->stop();
    animator->setBool("charge", false);
    audioSrc->stopClip();
    // The blinking may have left the text switched off.
    qText->setEnabled(true);
    charging = false;
    beamStrength = 0;
}

void beamWeapon::fire(float strength)
{
    if (playerAlertTrigger::trigger)
        playerAlertTrigger::trigger->updateAlertTrigger(noiseRadius);
    start(recoil());
    audioSrc->playOneShot(shotSound);
    // The width follows the charge: 0.03 when full, 0.018 at a strength of 0.6.
    beam->setLocalScale({fullBeamWidth * strength, fullBeamWidth * strength, beamLength});
    beam->setActive(true);
    pWeapons->reduceWeaponQuantity(1);
    pWeapons->ControllerVibrationCurrentWeapon();
}

Routine beamWeapon::recoil()
{
    animator->setBool("shoot", true);
    co_await seconds(recoilTime);
    animator->setBool("shoot", false);
}

void beamWeapon::thinBeam()
{
    beam->setLocalScale(lerp(beam->localScale(), {0, 0, beamLength}, Time::delta() * beamEase));
    // Easing toward 0 never quite gets there, so the beam is switched off below 0.01. A full beam
    // lasts a little over a third of a second.
    if (beam->localScale().x < fadedBeamWidth)
        beam->setActive(false);
}
