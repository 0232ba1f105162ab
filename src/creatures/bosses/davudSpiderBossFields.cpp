/*
 * Ties the spider boss and its three nested record types to the names under which the engine knows
 * their members. Each describe() pairs a string with a member pointer, for settings, for state
 * that changes during the fight and for messages that can be sent to the boss by name. The
 * compiler checks the pointers but not the strings, so renaming a member leaves its string as it
 * was, and whatever looks the name up goes on using the old one.
 */
#include "creatures/bosses/davudSpiderBoss.h"
#include "creatures/bosses/davudSpiderParts.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

// Nothing here reads this object; it is kept for what constructing it does.
static const Registered<davudSpiderBoss> registered;

void davudSpiderBoss::breakableLimb::describe(Type<breakableLimb>& type)
{
    type.field("limb", &breakableLimb::limb)
        .field("health", &breakableLimb::health)
        .field("shield", &breakableLimb::shield)
        .field("enemyTarget", &breakableLimb::enemyTarget)
        .field("jet", &breakableLimb::jet)
        .field("exhaust", &breakableLimb::exhaust)
        .state("destroyed", &breakableLimb::destroyed);
}

// turretTransform is the part that rotateGuns() tilts towards the player, while bulletPos gives
// the place and rotation at which shootBullet() creates a shot. A turret marked destroyed is
// passed over when its turn to fire comes.
void davudSpiderBoss::turret::describe(Type<turret>& type)
{
    type.field("turretTransform", &turret::turretTransform)
        .field("bulletPos", &turret::bulletPos)
        .field("health", &turret::health)
        .field("shield", &turret::shield)
        .field("enemyTarget", &turret::enemyTarget)
        .state("destroyed", &turret::destroyed);
}

void davudSpiderBoss::tankState::describe(Type<tankState>& type)
{
    type.field("tankMesh", &tankState::tankMesh)
        .field("activate", &tankState::activate)
        .field("healthPoint", &tankState::healthPoint);
}

// Flags that the attack routines set and clear, such as jumping and rotateDown, are given with
// state(); references and tuning values are given with field(). The table has no message for hits,
// because the limbs, the tank and the canisters call the boss directly.
void davudSpiderBoss::describe(Type<davudSpiderBoss>& type)
{
    // turnSpeed set here holds only until the spider flies: from then on rotateTo() overwrites it
    // with hoverTurnSpeed or the beam rate. lowHeight is used by the first two beam attacks and
    // highHeight by the third. bulletAccuracy has its effect between 0 and 100, as shootBullet()
    // clamps the scatter made from it.
    type.base<Boss>()
        .field("tankHealth", &davudSpiderBoss::tankHealth)
        .field("runSpeed", &davudSpiderBoss::runSpeed)
        .field("hoverSpeed", &davudSpiderBoss::hoverSpeed)
        .field("turnSpeed", &davudSpiderBoss::turnSpeed)
        .field("hoverTurnSpeed", &davudSpiderBoss::hoverTurnSpeed)
        .field("lowHeight", &davudSpiderBoss::lowHeight)
        .field("highHeight", &davudSpiderBoss::highHeight)
        .field("yChild", &davudSpiderBoss::yChild)
        .field("animator", &davudSpiderBoss::animator)
        .field("bullet", &davudSpiderBoss::bullet)
        .field("normalBeams", &davudSpiderBoss::normalBeams)
        .field("fanBeam", &davudSpiderBoss::fanBeam)
        .field("bulletSpeed", &davudSpiderBoss::bulletSpeed)
        .field("bulletAccuracy", &davudSpiderBoss::bulletAccuracy)
        .field("turrets", &davudSpiderBoss::turrets)
        .field("breakableLimbs", &davudSpiderBoss::breakableLimbs)
        .field("walkPoints", &davudSpiderBoss::walkPoints)
        .field("hoverPoints", &davudSpiderBoss::hoverPoints)
        .field("centerHoverPoint", &davudSpiderBoss::centerHoverPoint)
        .field("tankStates", &davudSpiderBoss::tankStates)
        .field("tank", &davudSpiderBoss::tank)
        .field("walkAudio", &davudSpiderBoss::walkAudio)
        .field("jumpSound", &davudSpiderBoss::jumpSound)
        .field("landSound", &davudSpiderBoss::landSound)
        .field("seeSound", &davudSpiderBoss::seeSound)
        .field("deathSound", &davudSpiderBoss::deathSound)
        .field("gunAttackSound", &davudSpiderBoss::gunAttackSound)
        .field("beamSound", &davudSpiderBoss::beamSound)
        .field("chargeParticle", &davudSpiderBoss::chargeParticle)
        .field("quelliumCutsceneTrigger", &davudSpiderBoss::quelliumCutsceneTrigger)
        .field("timeLordCanisterDialogue", &davudSpiderBoss::timeLordCanisterDialogue)
        .field("canisters", &davudSpiderBoss::canisters)
        .field("timeLordCutsceneTrigger", &davudSpiderBoss::timeLordCutsceneTrigger)
        .field("activateOnDeath", &davudSpiderBoss::activateOnDeath)
        .state("stage", &davudSpiderBoss::stage)
        .state("fighting", &davudSpiderBoss::fighting)
        .state("attacking", &davudSpiderBoss::attacking)
        .state("walking", &davudSpiderBoss::walking)
        .state("jumping", &davudSpiderBoss::jumping)
        .state("endingJump", &davudSpiderBoss::endingJump)
        .state("usingBeamOne", &davudSpiderBoss::usingBeamOne)
        .state("rotateDown", &davudSpiderBoss::rotateDown)
        .message("startBoss", &davudSpiderBoss::startBoss)
        .message("callEvent", &davudSpiderBoss::callEvent)
        .message("delayCanisterDialogue", &davudSpiderBoss::delayCanisterDialogue);
}
