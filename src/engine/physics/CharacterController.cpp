/*
 * Moves an upright capsule through the collision world and passes on what it ran into. A move
 * brings the world up to date, lets ControllerMove work out the path, shifts the object, stores
 * the flags and then tells the handlers and the contact tracker. The footing that one move ends
 * with is where the next begins.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/ControllerMove.h"
#include "engine/physics/PhysicsState.h"
#include "engine/scene/Callbacks.h"

namespace engine {

static const Registered<CharacterController> registered;

void CharacterController::describe(Type<CharacterController>& type)
{
    type.field("center", &CharacterController::offset)
        .field("radius", &CharacterController::reach)
        .field("height", &CharacterController::length)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("stepHeight", &CharacterController::stepHeight)
        .field("skinWidth", &CharacterController::skinWidth)
        .state("isGrounded", &CharacterController::below);
}

void CharacterController::layOut(Shape& volume, bool) const
{
    const Mat4& matrix = object().matrix();
    // The object's rotation is left out, so turning it does not tilt the capsule. The wider of the
    // x and z stretches sets the radius: 2 and 3 turn 0.5 into 1.5.
    const float girth = std::max(matrix.column(0).length(), matrix.column(2).length());
    volume.setRound(matrix.point(offset), {}, reach * girth, length * matrix.column(1).length());
}

void CharacterController::move(Vec3 way)
{
    move(way, Time::delta());
}

void CharacterController::move(Vec3 way, float seconds)
{
    const Proxy* self = CollisionWorld::proxyOf(*this);
    if (!self)
        return;
    if (!way.isFinite())
        return Log::fault("{}: a move must be finite", description());

    PhysicsState& state = physics();
    state.world.refresh();
    const ControllerMove::Result moved =
        self->shape.isEmpty() ? ControllerMove::Result{.offset = way}
                              : ControllerMove(state.world, *self, *this, footing, state.nearby).run(way);
    if (moved.offset != Vec3::zero)
        object().translate(moved.offset);
    below = moved.below;
    above = moved.above;
    beside = moved.beside;
    footing = moved.footing;

    // A handler may disable the controller, which erases its proxy, so the id is copied
    // beforehand.
    const ProxyId id = self->id;
    // A move that covers no time yields zero velocities instead of a division by zero.
    const float perSecond = seconds > 0 ? 1 / seconds : 0;
    for (const auto& [other, hit] : moved.contacts) {
        Callbacks::toAll(object(), Callbacks::controllerHit, hit);
        state.collisions.pressed({id, other, hit.point, hit.normal, way * perSecond});
    }
    lastVelocity = (moved.offset - moved.escape) * perSecond;
}

} // namespace engine
