/*
 * Moves puzzle crystals in two ways: a single launch through physics, and a push by the player
 * that ends in a glide to a slot. For the push, the trigger callbacks only keep `touched` up to
 * date and update() does the moving. Once the crystal is within reach of its slot, `connected`
 * ends the pushing for good and glideIn() takes over until the object is destroyed.
 */
#include "world/puzzles/crystalMovers.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<crystalLauncher, playerMove> registered;

constexpr float slotReach = 1;
constexpr float glideTime = 0.5f;

} // namespace

void crystalLauncher::describe(Type<crystalLauncher>& type)
{
    type.field("crystal", &crystalLauncher::crystal)
        .field("velocity", &crystalLauncher::velocity)
        .field("angularVelocity", &crystalLauncher::angularVelocity)
        .message("callEvent", &crystalLauncher::callEvent);
}

void crystalLauncher::callEvent()
{
    if (std::exchange(canUse, false))
        doLaunch();
}

void crystalLauncher::doLaunch()
{
    // Has to come first, since a kinematic body is not driven by its velocity.
    crystal->setKinematic(false);
    crystal->setVelocity(velocity);
    crystal->setAngularVelocity(angularVelocity);
}

void playerMove::describe(Type<playerMove>& type)
{
    type.field("targetPos", &playerMove::targetPos)
        .field("activateOnEnd", &playerMove::activateOnEnd)
        .field("speedModifier", &playerMove::speedModifier);
}

// Contacts are counted in physics steps, which a frame may have none or several of: the push is one step a frame, for
// as long as she is in the volume, so that the crystal keeps its pace at any frame rate.
void playerMove::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Player"))
        touched = true;
}

void playerMove::onTriggerStay(Collider& other)
{
    onTriggerEnter(other);
}

void playerMove::onTriggerExit(Collider& other)
{
    if (other.object().hasTag("Player"))
        touched = false;
}

void playerMove::moveCrystal()
{
    if (const auto controller = get<CharacterController>())
        controller->move(playerControls::playerVelocity * (speedModifier * Time::delta()));
}

void playerMove::update()
{
    if (!connected && touched)
        moveCrystal();
    if (connected || distance(object().position(), targetPos->position()) >= slotReach)
        return;
    // Stops the push and keeps later frames from starting a second glide.
    connected = true;
    // From here on a moving parent no longer carries the crystal along.
    object().setParent(nullptr);
    start(glideIn());
}

Routine playerMove::glideIn()
{
    for (float goTime = 0; goTime <= 1;) {
        co_await nextFrame();
        goTime += Time::delta() / glideTime;
        // Starts from the current position, not from a fixed origin, so the glide closes faster
        // than a linear one. With steps of 0.25 in `goTime`, the gap shrinks to 0.75, 0.375 and
        // 0.094 of its length, and to nothing at 1.
        object().setPosition(lerp(object().position(), targetPos->position(), goTime));
        object().setRotation(lerp(object().rotation(), targetPos->rotation(), goTime));
    }
    if (activateOnEnd)
        activateOnEnd->setActive(true);
    object().destroy();
}
