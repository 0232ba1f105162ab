/*
 * Passes hits on a leg's boxes to the boss and animates the spray below the leg. A hit on a
 * squidLegTarget goes to its squidLeg, which adds its legNumber and calls the boss. When a leg's
 * death is announced, the boxes switch off, and the cone shrinks and will not grow again.
 */
#include "creatures/bosses/squidParts.h"

#include "creatures/bosses/squidBoss.h"
#include "engine/physics/Collider.h"

namespace {

const Registered<squidLeg, squidLegTarget, squidCone> registered;

constexpr Vec3 endScale{0.08f, 0.08f, 0.04f};
constexpr Vec3 shrinkScale{0, 0, 0.04f};
constexpr float growRate = 3;
constexpr float shrinkRate = 12;

void switchOffBox(const SceneObject& part)
{
    if (const Ref<BoxCollider> box = part.get<BoxCollider>())
        box->setEnabled(false);
}

} // namespace

void squidLeg::describe(Type<squidLeg>& type)
{
    type.field("legNumber", &squidLeg::legNumber)
        .field("bossScript", &squidLeg::bossScript)
        .message("gotHit", &squidLeg::gotHit)
        .message("explosionHit", &squidLeg::gotHit)
        .message("enemyDied", &squidLeg::enemyDied);
}

void squidLeg::gotHit(float amount)
{
    if (bossScript)
        bossScript->legHit(amount, legNumber);
}

void squidLeg::enemyDied()
{
    switchOffBox(object());
}

void squidLegTarget::describe(Type<squidLegTarget>& type)
{
    type.field("legScript", &squidLegTarget::legScript)
        .message("gotHit", &squidLegTarget::gotHit)
        .message("explosionHit", &squidLegTarget::gotHit)
        .message("enemyDied", &squidLegTarget::enemyDied);
}

void squidLegTarget::enemyDied()
{
    switchOffBox(object());
}

void squidCone::describe(Type<squidCone>& type)
{
    type.message("doAoeEnd", &squidCone::doAoeEnd).message("enemyDied", &squidCone::enemyDied);
}

void squidCone::onEnable()
{
    if (!canUse)
        return;
    object().setLocalScale(Vec3::zero);
    starting = true;
}

void squidCone::onDisable()
{
    object().setLocalScale(Vec3::zero);
    // Clearing both lets the next activation grow from zero without the old shrinking pulling
    // against it.
    starting = ending = false;
}

void squidCone::update()
{
    // Each frame covers a share of what is left, so in the second that the boss allows for
    // growing, the scale gets to about 95% of endScale.
    if (starting)
        object().setLocalScale(lerp(object().localScale(), endScale, Time::delta() * growRate));
    if (ending)
        object().setLocalScale(lerp(object().localScale(), shrinkScale, Time::delta() * shrinkRate));
}

void squidCone::doAoeEnd()
{
    starting = false;
    ending = true;
}

void squidCone::enemyDied()
{
    Log::info("LEG SHOULD STOP AOE");
    doAoeEnd();
    canUse = false;
}
