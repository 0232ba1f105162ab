/*
 * Sweeps a box collider out from the camera to find something to lock on to. checkForTarget starts
 * doCheck, which aims the box and opens a timed window. Meanwhile update grows the box, and
 * onTriggerStay hands the first acceptable object to targetingTrigger and closes the window. When
 * the time is up, getClosestObject goes through the candidates offered by addToList.
 */
#include "player/targeting/targetNode.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/camera/cameraManager.h"
#include "player/targeting/targetingTrigger.h"
#include "player/weapons/playerWeapons.h"

namespace {

const Registered<targetNode> registered;

constexpr float sweepTime = 0.15f;
constexpr float sweepDepth = 300;
constexpr float narrowWidth = 4;
constexpr float fullWidth = 60;
// The cosine of 20 degrees.
constexpr float weaponLockOnCos = 0.9396926f;
constexpr float candidateRange = 1000;
constexpr int grapplingHookSlot = 6;

} // namespace

void targetNode::describe(Type<targetNode>& type)
{
    type.field("tags", &targetNode::tags).field("weapons", &targetNode::weapons).field("cam", &targetNode::cam);
}

void targetNode::onStart()
{
    if (!node)
        node = this;
    col = get<BoxCollider>();
}

Routine targetNode::doCheck(Vec3 point)
{
    // Candidates offered before this point are forgotten, so they must be added while the sweep
    // runs.
    transforms.clear();
    canCheck = true;
    goTime = 0;
    object().setPosition(cam->position());
    object().lookAt(point);
    co_await seconds(sweepTime);
    canCheck = false;
    getClosestObject();
}

void targetNode::update()
{
    Vec3 size;
    if (canCheck) {
        goTime += Time::delta() / sweepTime;
        // The width grows in the second half of the sweep, the depth throughout: at a goTime of
        // 0.75 the box is 32 wide and 225 deep.
        const float width = lerp(narrowWidth, fullWidth, (goTime - 0.5f) * 2);
        size = {width, width, lerp(0, sweepDepth, goTime)};
    }
    if (size != col->size()) {
        col->setSize(size);
        // Centring at half the depth keeps the near face at the camera while the far face moves
        // out.
        col->setCenter({0, 0, size.z / 2});
    }
}

void targetNode::onTriggerStay(Collider& other)
{
    if (!canCheck || !accepts(other.object()) || !onScreen(other.object()))
        return;
    canCheck = false;
    targetingTrigger::trigger->setTapTarget(other.object());
}

bool targetNode::accepts(const SceneObject& other) const
{
    const bool isAnchor = other.hasTag("GrapplePoint") || other.hasTag("GrappleSwing");
    // Grapple anchors count only while the hook is the active weapon.
    return std::ranges::count(tags, other.tag()) > 0 && (!isAnchor || weapons->weaponIsActive(grapplingHookSlot));
}

bool targetNode::onScreen(const SceneObject& other) const
{
    const SceneObject& view = cameraManager::Instance()->cam()->object();
    // Both vectors have unit length, so the dot product is the cosine of the angle off the view
    // axis: 10 degrees gives about 0.98 and passes, 30 degrees gives 0.87 and fails.
    return dot(view.forward(), (other.position() - view.position()).normalized()) > weaponLockOnCos;
}

void targetNode::getClosestObject()
{
    Ref<SceneObject> closest;
    float nearest = candidateRange;
    for (const Ref<SceneObject>& candidate : transforms) {
        if (candidate && distance(candidate->position(), object().position()) < nearest) {
            nearest = distance(candidate->position(), object().position());
            closest = candidate;
        }
    }
    if (closest)
        targetingTrigger::trigger->setTapTarget(closest);
}
