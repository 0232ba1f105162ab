// The spider's stages, the hits on its parts, and its death.

#include "creatures/bosses/davudSpiderBoss.h"

#include "creatures/bosses/davudSpiderParts.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/saves/saveManager.h"
#include "ui/audio/sfxManager.h"

namespace {

constexpr float stageTwoDelay = 2;
constexpr float stageThreeDelay = 0.1f;
constexpr float legFadeTime = 1.5f;
constexpr int deathFlashes = 8;
// Its capsule without the legs.
constexpr float hoverRadius = 1.25f;
constexpr float hoverHeight = 5;

void setActiveIfAny(const Ref<SceneObject>& part, bool active)
{
    if (part)
        part->setActive(active);
}

} // namespace

void davudSpiderBoss::onStart()
{
    controller = get<CharacterController>();
    startBoss();
}

void davudSpiderBoss::startBoss()
{
    if (!claimStart())
        return;
    stage = 1;
    fighting = true;
    setMusic(true);
    createBossBar();
}

void davudSpiderBoss::onEnable()
{
    // Stage is 0 until startBoss, so an activation before that moves nothing on. Afterwards each
    // activation in stage 1 or 2 counts as the end of a cutscene, whatever health is left.
    // Switching the object off and on for another reason would skip a stage.
    if (stage == 1) {
        tank->setActive(false);
        startStage(2, stageTwoDelay);
    } else if (stage == 2) {
        startStage(3, stageThreeDelay);
    }
    // The bar is an object of its own, so it has to be hidden and shown along with the boss.
    setActiveIfAny(bossBar, true);
}

void davudSpiderBoss::onDisable()
{
    setActiveIfAny(bossBar, false);
}

void davudSpiderBoss::callEvent()
{
    if (stage == 2)
        startStage(3, stageThreeDelay);
}

float davudSpiderBoss::barTotal() const
{
    // The unit changes with the stage: hits on the tank first, then the health of legs and
    // turrets, then that of the canisters. Two turrets and four legs at the default 16 would make
    // 96.
    if (stage < 2)
        return static_cast<float>(tankHealth);
    float sum = 0;
    if (isHovering()) {
        for (const Ref<drDavudCanister>& canister : canisters)
            sum += canister->health;
        return sum;
    }
    for (const turret& gun : turrets)
        sum += gun.health;
    for (const breakableLimb& leg : breakableLimbs)
        sum += leg.health;
    return sum;
}

Routine davudSpiderBoss::delayStage(int stg, float delay)
{
    co_await seconds(delay);
    // Leftovers of the old stage are cleared before `fighting` lets the new one act.
    clearActions();
    stage = stg;
    fighting = true;
    if (stage == 2)
        stageTwoSetup();
    else if (isHovering())
        stageThreeSetup();
    // Sent after the stage and its setup have changed, so barTotal adds up the new parts. The
    // message also refills the bar.
    if (bossBar)
        bossBar->broadcast("getTotalHealth", barTotal());
}

void davudSpiderBoss::stopAttack()
{
    activeEnum.stop();
    animator->setBool("shooting", false);
    attackCounter = 0;
    attacking = false;
}

// A cutscene's deactivation ends the routines that would have cleared these.
void davudSpiderBoss::clearActions()
{
    stopAttack();
    leap.stop();
    animator->setBool("jumping", false);
    jumping = endingJump = false;
    setWalkSound(false);
}

void davudSpiderBoss::standDown()
{
    // While `fighting` is off, hits on the tank, legs and turrets are ignored. delayStage switches
    // it on again.
    fighting = walking = turning = false;
    vel = Vec3::zero;
}

void davudSpiderBoss::glassTankHit()
{
    if (!fighting)
        return;
    --tankHealth;
    showOnBar(barTotal());
    play(hurtSound);
    // The last hit returns before the looks are updated, so a tankState with a healthPoint of 0
    // would not be shown. The tank keeps its last look until onEnable hides it.
    if (tankHealth <= 0) {
        endStageOne();
        return;
    }
    for (const tankState& look : tankStates) {
        // With 3 hits at the start, the first leaves 2: the mesh of entry 2 goes on and the others
        // go off. The `activate` objects of earlier entries stay on.
        look.tankMesh->setEnabled(look.healthPoint == tankHealth);
        if (look.healthPoint == tankHealth)
            setActiveIfAny(look.activate, true);
    }
}

void davudSpiderBoss::endStageOne()
{
    stopAttack();
    saveManager::SetInt("quelliumBall", 1);
    standDown();
    // Comes last, once the attack is stopped and hits are refused. Stage two then waits for the
    // activation in onEnable.
    quelliumCutsceneTrigger->setActive(true);
}

void davudSpiderBoss::stageTwoSetup()
{
    // Generic because turret and breakableLimb share these member names but no base type.
    const auto expose = [](const auto& part) {
        part.enemyTarget->setActive(true);
        setActiveIfAny(part.shield, false);
    };
    std::ranges::for_each(turrets, expose);
    std::ranges::for_each(breakableLimbs, expose);
}

void davudSpiderBoss::limbHit(float amount, int num)
{
    if (!fighting || stage != 2)
        return;
    if (const Ref<sfxManager> sfx = sfxManager::sfx())
        sfx->PlaySingleSound(hurtSound);
    // `num` is the index in the list, from 0; `at` throws if it is out of range.
    breakableLimb& leg = breakableLimbs.at(num);
    leg.health = std::max(leg.health - amount, 0.f);
    if (leg.health <= 0) {
        start(destroyLimb(leg.limb));
        // Must be set before checkLimbStates, which counts these flags and not the health.
        leg.destroyed = true;
        setActiveIfAny(leg.jet, true);
        setActiveIfAny(leg.exhaust, true);
        leg.enemyTarget->setActive(false);
        checkLimbStates();
    } else {
        leg.limb->broadcast("enemyHurt");
    }
    // Even after the last part falls, `stage` is still 2 here, because delayStage waits before it
    // changes it. The bar is therefore told 0, and not yet the canisters' sum.
    showOnBar(barTotal());
}

Routine davudSpiderBoss::destroyLimb(Ref<SceneObject> leg)
{
    leg->broadcast("enemyDied");
    co_await seconds(legFadeTime);
    leg->setActive(false);
}

void davudSpiderBoss::turretHit(float amount, int num)
{
    if (!fighting || stage != 2)
        return;
    play(hurtSound);
    turret& gun = turrets.at(num);
    gun.turretTransform->broadcast("enemyHurt");
    gun.health = std::max(gun.health - amount, 0.f);
    if (gun.health <= 0) {
        gun.turretTransform->setActive(false);
        gun.destroyed = true;
        checkLimbStates();
    } else {
        gun.turretTransform->broadcast("enemyHurt");
    }
    showOnBar(barTotal());
}

int davudSpiderBoss::checkLimbsLeft() const
{
    return static_cast<int>(std::ranges::count(breakableLimbs, false, &breakableLimb::destroyed));
}

void davudSpiderBoss::checkLimbStates()
{
    // Legs and turrets may fall in either order, and both kinds must be gone.
    if (checkLimbsLeft() > 0 || !std::ranges::all_of(turrets, &turret::destroyed))
        return;
    destroyAllLimbs();
    endStageTwo();
}

void davudSpiderBoss::destroyAllLimbs()
{
    for (const turret& gun : turrets)
        gun.turretTransform->setActive(false);
    for (const breakableLimb& leg : breakableLimbs)
        leg.limb->setActive(false);
}

void davudSpiderBoss::endStageTwo()
{
    standDown();
    // If a cutscene deactivates the boss, this wait ends with it, and onEnable starts stage three
    // afresh. Without a deactivation this call is what moves the fight on.
    startStage(3, stageThreeDelay);
    timeLordCutsceneTrigger->setActive(true);
}

void davudSpiderBoss::stageThreeSetup()
{
    controller->setCenter(Vec3::up * hoverRadius);
    controller->setRadius(hoverRadius);
    controller->setHeight(hoverHeight);
    turning = false;
    vel = Vec3::zero;
    checkForIdleAnimation();
    object().setTag("Enemy");
    for (const Ref<drDavudCanister>& canister : canisters)
        canister->setupCanister();
}

Routine davudSpiderBoss::delayCanisterDialogue()
{
    co_await seconds(3);
    timeLordCanisterDialogue->setActive(true);
}

void davudSpiderBoss::updateCanisterHealth()
{
    if (died)
        return;
    showOnBar(barTotal());
    // The canisters' sum decides the death, where Boss::takeDamage would look at `health`.
    if (barTotal() <= 0)
        doDeath();
}

void davudSpiderBoss::doDeath()
{
    // The check in Boss::doDeath would come too late: the clean-up before it and the unlocking
    // after it would run again on a second call.
    if (died)
        return;
    stopAttack();
    chargeParticle->stop();
    setBeamState(normalBeams, false);
    setBeamState({fanBeam}, false);
    // Still centring, it would hang in the air instead of sinking.
    fighting = centeringBoss = false;
    Boss::doDeath();
    animator->setBool("died", true);
    for (const Ref<SceneObject>& unlocked : activateOnDeath)
        unlocked->setActive(true);
}

Routine davudSpiderBoss::deathAnimation()
{
    // Eight flashes at 0.2 s keep the bar up for about 1.6 s. The body is neither dissolved nor
    // destroyed here.
    co_await flash(deathFlashes);
    removeBar();
}
