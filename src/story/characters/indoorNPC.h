#pragma once

#include "game.h"

// What station characters share. The object itself never turns; its body does, and faces along its negative forward.
class StationCharacter : public Component {
public:
    Ref<SceneObject> yChild;
    float turnSpeed = 2.5f;

    // One frame's turn towards `targetPos`.
    void rotateToTarget();
    void setHeadState(Ref<SceneObject> other);
    static Vec3 flatVector3(Vec3 point) { return {point.x, 0, point.z}; }

    static void describe(Type<StationCharacter>& type);

protected:
    void onStart() override { object().setRotation({}); }

    Vec3 flatPosition() const { return flatVector3(object().position()); }

    Vec3 targetPos;
};

// A character who stays in one place, and looks at the player who comes into its volume.
class indoorNPC : public StationCharacter {
public:
    static void describe(Type<indoorNPC>& type) { type.base<StationCharacter>(); }

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;

    Ref<SceneObject> target;
};
