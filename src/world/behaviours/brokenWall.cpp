/*
 * Answers an explosion of any strength by setting the animator's "Active", then disables the box
 * collider, so that it no longer blocks the way, and finally this component.
 */
#include "world/behaviours/brokenWall.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace {

const Registered<brokenWall> registered;

} // namespace

void brokenWall::describe(Type<brokenWall>& type)
{
    type.field("targetAnim", &brokenWall::targetAnim)
        .field("gotHit", &brokenWall::gotHit)
        .message("explosionHit", &brokenWall::explosionHit);
}

void brokenWall::explosionHit(float)
{
    targetAnim->setBool("Active", true);
    get<BoxCollider>()->setEnabled(false);
    setEnabled(false);
}
