/*
 * Passes hits on the spider's parts to the boss and runs the alarm light that flashes on its own
 * timer. Limbs forward the damage with their number, the tank reports a bare hit, and a canister
 * keeps its own health and tells the boss after each change. The tank and the canisters ignore
 * hits while their flag is off: the tank's comes back after a short lock, a canister's is set by
 * setupCanister() and cleared for its destruction.
 */
#include "creatures/bosses/davudSpiderParts.h"

#include "creatures/bosses/davudSpiderBoss.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"

namespace {

const Registered<davudSpiderLimb, davudSpiderTank, drDavudCanister, drDavudAlarm> registered;

constexpr float tankHurtLock = 0.5f;

} // namespace

void davudSpiderLimb::describe(Type<davudSpiderLimb>& type)
{
    type.field("bossScript", &davudSpiderLimb::bossScript)
        .field("limbType", &davudSpiderLimb::limbType)
        .field("limbNum", &davudSpiderLimb::limbNum)
        .message("gotHit", &davudSpiderLimb::gotHit)
        .message("explosionHit", &davudSpiderLimb::gotHit);
}

// limbNum counts within its own kind, so leg 0 and turret 0 are different parts and limbType has
// to be tested first.
void davudSpiderLimb::gotHit(float amount)
{
    if (!bossScript)
        return;
    if (limbType == limbTypes::leg)
        bossScript->limbHit(amount, limbNum);
    else
        bossScript->turretHit(amount, limbNum);
}

void davudSpiderTank::describe(Type<davudSpiderTank>& type)
{
    type.field("bossScript", &davudSpiderTank::bossScript)
        .field("canHurt", &davudSpiderTank::canHurt)
        .message("explosionHit", &davudSpiderTank::explosionHit);
}

// The amount is ignored: a blast counts as one hit whatever its strength. The lock starts first,
// so further blasts in the next half second do not count.
void davudSpiderTank::explosionHit(float)
{
    if (!canHurt)
        return;
    start(resetHurt());
    bossScript->glassTankHit();
    object().broadcast("enemyHurt");
}

Routine davudSpiderTank::resetHurt()
{
    canHurt = false;
    co_await seconds(tankHurtLock);
    canHurt = true;
}

void drDavudCanister::describe(Type<drDavudCanister>& type)
{
    type.field("health", &drDavudCanister::health)
        .field("explosionParticle", &drDavudCanister::explosionParticle)
        .field("bossScript", &drDavudCanister::bossScript)
        .field("canDestroy", &drDavudCanister::canDestroy)
        .message("gotHit", &drDavudCanister::gotHit)
        .message("explosionHit", &drDavudCanister::explosionHit);
}

// Armed, it stops bolts as the body that carries it does. Until it is armed it sits on a layer that bolts pass through,
// as it takes no hits: from in front, the mark of a leg at the spider's back lies behind a canister.
void drDavudCanister::setupCanister()
{
    object().setTag("Enemy");
    // A canister without a parent keeps the layer it has.
    if (const Ref<SceneObject> body = object().parent())
        object().setLayer(body->layer());
    canDestroy = true;
}

void drDavudCanister::gotHit(float amount)
{
    Log::info("CANISTER GOT HIT");
    if (!canDestroy)
        return;
    object().broadcast("enemyHurt");
    // Health is lowered before the boss is told, so that it can read the new value. It stops at
    // zero: a hit of 30 on 24 leaves 0, not -6.
    health = std::max(health - amount, 0.f);
    bossScript->updateCanisterHealth();
    if (health <= 0)
        doDestroy();
}

void drDavudCanister::doDestroy()
{
    // Disarmed first, so that a later hit cannot destroy it twice. The explosion is an object of
    // its own, as this one is switched off.
    canDestroy = false;
    instantiate(*explosionParticle, object().position());
    object().setActive(false);
}

void drDavudAlarm::describe(Type<drDavudAlarm>& type)
{
    type.field("startDelay", &drDavudAlarm::startDelay)
        .field("soundDelay", &drDavudAlarm::soundDelay)
        .field("lightTime", &drDavudAlarm::lightTime)
        .field("alarmSound", &drDavudAlarm::alarmSound);
}

Routine drDavudAlarm::delayStart()
{
    co_await seconds(startDelay);
    inUse = true;
    // Starting with a full counter makes the first alarm sound on the next update instead of one
    // soundDelay later.
    delayCounter = soundDelay;
}

void drDavudAlarm::update()
{
    if (!inUse)
        return;
    delayCounter += Time::delta();
    // By default the light goes out at 1 s and the alarm returns at 1.5 s, leaving half a second
    // of dark. This test must come before the alarm's: the frame that reaches 1.5 s passes both
    // and has to end with the light on.
    if (delayCounter >= lightTime)
        get<Light>()->setEnabled(false);
    if (delayCounter >= soundDelay)
        doAlarm();
}

void drDavudAlarm::doAlarm()
{
    get<Light>()->setEnabled(true);
    delayCounter = 0;
    get<AudioSource>()->playOneShot(alarmSound);
}
