/*
 * Runs a creature that turns towards the player and throws at intervals until its first hit.
 * update() goes through three stages: finding the target, counting down to throws, and falling
 * once activated is set. doFallAndStart() ends the last stage by enabling the ground components
 * and clearing canUse, after which update() does nothing.
 */
#include "creatures/movers/spiderMonkey.h"

#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/ground/enemyAnimator.h"
#include "creatures/health/enemyHealth.h"
#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<spiderMonkey> registered;

constexpr float fallAcceleration = 16;
constexpr float throwDistance = 30;
// Seconds that a throw takes to reach where the player stood.
constexpr float flightTime = 3;
constexpr float dazedTime = 3;

} // namespace

void spiderMonkey::describe(Type<spiderMonkey>& type)
{
    type.field("bEnemy", &spiderMonkey::bEnemy)
        .field("eHealth", &spiderMonkey::eHealth)
        .field("eAnimator", &spiderMonkey::eAnimator)
        .field("animator", &spiderMonkey::animator)
        .field("yChild", &spiderMonkey::yChild)
        .field("projectilePos", &spiderMonkey::projectilePos)
        .field("projectile", &spiderMonkey::projectile)
        .field("turnSpeed", &spiderMonkey::turnSpeed)
        .state("canUse", &spiderMonkey::canUse)
        .message("gotHit", &spiderMonkey::gotHit);
}

void spiderMonkey::onStart()
{
    steering::handHeadingTo(*yChild, object());
    controller = get<CharacterController>();
    object().broadcast("setEnemyParent", Ref<SceneObject>(object()));
}

void spiderMonkey::update()
{
    if (!canUse)
        return;
    if (activated) {
        // The speed builds up from the hit until canUse is cleared 3.5 seconds later, and the
        // throw countdown does not run meanwhile.
        gravity -= fallAcceleration * Time::delta();
        controller->move(Vec3::up * gravity * Time::delta());
    } else if (target) {
        countDownToThrow();
        rotateToTarget();
    } else if (playerControls::player) {
        target = playerControls::player;
        drawAttackTime();
    }
}

void spiderMonkey::countDownToThrow()
{
    // Out of range or during a throw the counter keeps its value, so a player who steps away and
    // returns does not restart the wait.
    if (attacking || distance(object().position(), target->position()) >= throwDistance)
        return;
    attackCounter += Time::delta();
    if (attackCounter > attackTime) {
        attackCounter = 0;
        // Draws the next wait, 1.5 to 3 seconds. The throw itself takes 1 second, during which the
        // counter stands still, so throws start about 2.5 to 4 seconds apart.
        drawAttackTime();
        start(doAttack());
    }
}

void spiderMonkey::rotateToTarget()
{
    steering::turnBody(*yChild, object().position(), target->position(),
                       steering::shareThisFrame(Time::physicsStep * turnSpeed));
}

// "throwing" is raised for only 0.1 seconds, the projectile leaves at 0.5 and the next countdown
// may begin at 1.
Routine spiderMonkey::doAttack()
{
    attacking = true;
    animator->setBool("throwing", true);
    co_await seconds(0.1f);
    animator->setBool("throwing", false);
    co_await seconds(0.4f);
    spawnProjectile();
    co_await seconds(0.5f);
    attacking = false;
}

void spiderMonkey::spawnProjectile()
{
    // The target was last needed half a second earlier and may be gone by now.
    if (!target)
        return;
    // At a distance of 24 the speed is 8. The direction comes from yChild, not from the target, so
    // a throw made before the turn is complete goes wide.
    const float speed = distance(object().position(), target->position()) / flightTime;
    steering::launch(instantiate(*projectile, projectilePos->position()), -yChild->forward() * speed);
}

void spiderMonkey::gotHit(float)
{
    // Only the first hit starts the fall. A second routine would replay the animation and enable
    // the components again.
    if (!std::exchange(activated, true))
        start(doFallAndStart());
}

Routine spiderMonkey::doFallAndStart()
{
    animator->setBool("falling", true);
    co_await seconds(0.5f);
    animator->setBool("falling", false);
    co_await seconds(dazedTime);
    bEnemy->setEnabled(true);
    eHealth->setEnabled(true);
    eAnimator->setEnabled(true);
    // Cleared in the same step that enables the ground creature, so this component stops moving
    // the controller as the other takes over.
    canUse = false;
}
