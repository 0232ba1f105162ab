/*
 * Stages the worm's entrance and runs the bomb and the damaging field that it turns into. The
 * cutscene trigger talks to the boss and the player only through messages spread over a timed
 * routine. The bomb spawns its field template on contact and then removes itself. In the field, a
 * routine changes the scale over time while the frame update applies it to the object.
 */
#include "creatures/bosses/wormBossParts.h"

#include "engine/physics/Collider.h"

namespace {

const Registered<wormBossCutscene, wormBomb, wormForcefield> registered;

// The part of `cutsceneDelay` that is taken to have passed when the worm starts.
constexpr float introLead = 2;

constexpr float fieldPitch = 270;
constexpr float fieldDepth = 1;
constexpr float swellRate = 3;
constexpr float holdTime = 4;
constexpr float shrinkRate = 4;
constexpr float spinRate = 30;

} // namespace

void wormBossCutscene::describe(Type<wormBossCutscene>& type)
{
    type.field("cutsceneManager", &wormBossCutscene::cutsceneManager)
        .field("boss", &wormBossCutscene::boss)
        .field("cutsceneDelay", &wormBossCutscene::cutsceneDelay)
        .field("bossStartDelay", &wormBossCutscene::bossStartDelay)
        .field("needsSetActive", &wormBossCutscene::needsSetActive)
        .state("activated", &wormBossCutscene::activated);
}

void wormBossCutscene::onTriggerEnter(Collider& other)
{
    // The tag is tested first, so another object passing through does not use up the single start.
    if (other.object().hasTag("Player") && !std::exchange(activated, true))
        start(playIntro(other.object()));
}

Routine wormBossCutscene::playIntro(Ref<SceneObject> player)
{
    if (needsSetActive)
        boss->setActive(true);
    player->broadcast("playerCanMove", false);
    if (cutsceneManager)
        cutsceneManager->send("startCutscene");
    co_await seconds(bossStartDelay);
    boss->send("startBoss");
    // With the defaults this waits 10 - 2 = 8 seconds, so the player is held for 2 + 8 = 10
    // seconds in all.
    co_await seconds(cutsceneDelay - introLead);
    // The boss may have been destroyed during the wait, so it is tested again before the message.
    if (boss)
        boss->send("createBossBar");
    player->broadcast("playerCanMove", true);
}

void wormBomb::describe(Type<wormBomb>& type)
{
    type.field("shieldObject", &wormBomb::shieldObject);
}

void wormBomb::onTriggerEnter(Collider& other)
{
    // Clearing `canUse` as part of the test keeps a second contact from spawning another field
    // before the bomb is gone.
    if (other.object().name() != "projectileTrigger" || !std::exchange(canUse, false))
        return;
    // Height comes from the touched object, x and z from the bomb: contact with an object at y = 5
    // puts the field at y = 4.
    const float yPos = other.object().position().y;
    instantiate(*shieldObject, object().position().withY(yPos - fieldDepth), Quat::euler(fieldPitch, 0, 0));
    object().destroy();
}

void wormForcefield::describe(Type<wormForcefield>& type)
{
    type.field("scaleMax", &wormForcefield::scaleMax).field("damage", &wormForcefield::damage);
}

Routine wormForcefield::swellAndShrink()
{
    // With the defaults it grows from 0.1 to 1.5 in about 0.47 seconds, and later shrinks in about
    // 0.38.
    for (; scale < scaleMax; scale += swellRate * Time::delta())
        co_await nextFrame();
    co_await seconds(holdTime);
    for (; scale > 0; scale -= shrinkRate * Time::delta())
        co_await nextFrame();
    object().destroy();
}

void wormForcefield::update()
{
    angle += spinRate * Time::delta();
    object().setLocalScale(Vec3::one * scale);
    object().setEulerAngles({fieldPitch, angle, 0});
}

void wormForcefield::onTriggerStay(Collider& other)
{
    // The damage goes out with each stay callback, so `damage` is an amount per callback and not
    // per second.
    if (other.object().hasTag("Player"))
        other.object().send("gotHit", damage);
}
