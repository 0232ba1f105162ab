#include "story/characters/indoorNPC.h"

#include "creatures/ground/enemyAnimator.h"
#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"

static const Registered<indoorNPC> registered;

void StationCharacter::describe(Type<StationCharacter>& type)
{
    type.field("yChild", &StationCharacter::yChild).field("turnSpeed", &StationCharacter::turnSpeed);
}

void StationCharacter::rotateToTarget()
{
    const Vec3 away = flatPosition() - flatVector3(targetPos);
    const Quat lookRot = away == Vec3{} ? Quat{} : Quat::lookRotation(away);
    yChild->setLocalRotation(slerp(yChild->localRotation(), lookRot, Time::delta() * turnSpeed));
}

void StationCharacter::setHeadState(Ref<SceneObject> other)
{
    if (const auto animator = get<enemyAnimator>())
        animator->setHeadTarget(other);
}

void indoorNPC::onTriggerEnter(Collider& other)
{
    if (playerControls::player != &other.object())
        return;
    target = playerControls::player;
    targetPos = flatVector3(target->position());
    setHeadState(target);
}

void indoorNPC::update()
{
    if (yChild && std::exchange(target, nullptr))
        rotateToTarget();
}
