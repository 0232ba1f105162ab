#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// What a moving controller touched.
struct ControllerHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;
};

// An upright capsule that slides along what it meets and climbs steps. It has no gravity of its own.
// Setting its object's position teleports it.
class CharacterController : public CapsuleCollider {
public:
    // In degrees.
    float slopeLimit = 45;
    float stepHeight = 0.3f;
    float skinWidth = 0.04f;

    // Moves at once, calling onControllerHit for each contact. Does nothing while disabled. During those calls the
    // three flags are already this move's, while the velocity is still the one it arrived with. A move that is only
    // part of a frame names the seconds it covers, so that the velocity stays per second.
    void move(Vec3 offset);
    void move(Vec3 offset, float seconds);

    // These describe the last move.
    bool isGrounded() const { return below; }
    bool touchedAbove() const { return above; }
    bool touchedSide() const { return beside; }
    Vec3 velocity() const { return lastVelocity; }

    static void describe(Type<CharacterController>& type);

private:
    void layOut(Shape& volume, bool convexOnly) const override;

    bool below = false;
    bool above = false;
    bool beside = false;
    Vec3 lastVelocity;
    // How far above its lowest point it stands on the ground, as on a slope or an edge.
    float footing = 0;
};

} // namespace engine
