/*
 * Switches a creature between its character controller and a path-finding agent, with
 * m_trackerState recording which use of the mesh is on. doTracker takes to the mesh to follow a
 * distant player, and seekOnNavMesh to reach a target that is out of sight. Both drive the agent
 * through followNavMeshToTarget, which must run each frame to renew the destination and speed.
 */
#include "creatures/ground/basicGroundEnemy.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "player/controls/playerControls.h"

namespace {

constexpr float trackerDecisionInterval = 3;
constexpr float trackerDistance = 10;
constexpr float searchTime = 20;
constexpr float navMeshReach = 6;

} // namespace

bool basicGroundEnemy::isOnNavMesh() const
{
    return m_trackerState == TrackerAIState::trackerState || m_trackerState == TrackerAIState::usingNavMeshForAgro;
}

// The agent and the controller never drive it together.
void basicGroundEnemy::setNavigating(bool navigating)
{
    if (m_navAgentAI)
        m_navAgentAI->setEnabled(navigating);
    controller->setEnabled(!navigating);
}

void basicGroundEnemy::doTracker()
{
    const Ref<SceneObject> player = playerControls::player;
    if (!player)
        return;
    if (!isDead && Time::now() - m_trackerStateCheckTime > trackerDecisionInterval) {
        const bool far = distanceTo(*player) > trackerDistance;
        // Acts only on a change: at 12 from the player a calm creature off the mesh goes onto it,
        // and at 8 one on the mesh comes off. A creature in a fight is not pulled away to follow
        // the player.
        if (far ? !isOnNavMesh() && !isAggro : isOnNavMesh()) {
            m_trackerState = far ? TrackerAIState::trackerState : TrackerAIState::basicGroundEnemyState;
            setNavigating(far);
        }
        m_trackerStateCheckTime = Time::now();
    }
    if (m_trackerState != TrackerAIState::trackerState) {
        doBasicGroundEnemy();
        return;
    }
    if (speed == 0)
        speed = walkSpeed;
    followNavMeshToTarget(player->position());
}

// False when it has to give up.
bool basicGroundEnemy::seekOnNavMesh()
{
    if (m_navAiType != NavMeshUsageType::basicGroundEnemyCanUseNavmeshForAggro || !m_navAgentAI || !aggroTarget ||
        timeSinceStart <= delayBeforeNavMeshCanBeUsed)
        return false;
    m_navAgentAI->setEnabled(true);
    if (!m_navAgentAI->isOnSurface() && !IsAgentOnNavMesh(object()))
        return false;
    if (Navigation::findPath(object().position(), aggroTarget->position()).status != NavPath::Status::complete)
        return false;

    // The search time is filled on entry only. Refilled each frame, it would never run out, and
    // the creature would search for ever.
    if (m_trackerState != TrackerAIState::usingNavMeshForAgro) {
        m_trackerState = TrackerAIState::usingNavMeshForAgro;
        setNavigating(true);
        boredomCounter = searchTime;
    }
    boredomCounter -= Time::delta();
    if (boredomCounter <= 0)
        return false;
    followNavMeshToTarget(aggroTarget->position());
    return true;
}

void basicGroundEnemy::followNavMeshToTarget(Vec3 destination)
{
    NavAgent& agent = *m_navAgentAI;
    agent.setEnabled(true);
    agent.setDestination(destination);
    agent.speed = speed;
    // The heading lives in yChild, so the agent must leave the root alone.
    agent.turnSpeed = 0;
    // enemyAnimator picks the gait from m_velocity, so the agent's motion has to be copied there.
    m_velocity = agent.velocity();
    if (const Vec3 way = agent.desiredVelocity().normalized(); way != Vec3::zero)
        rotateToTarget(object().position() + way);
}

bool basicGroundEnemy::IsAgentOnNavMesh(const SceneObject& walker)
{
    // The creature must not stand below the nearest mesh point: with that point at height 2, a
    // creature at 1 fails and one at 2.5 passes.
    const auto nearest = Navigation::nearestPoint(walker.position(), navMeshReach);
    return nearest && walker.position().y >= nearest->y;
}
