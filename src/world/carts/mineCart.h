#pragma once

#include "game.h"

class cartTrackManager;

// A cart that rocks and rattles with its speed, and takes the player aboard. Its manager moves it.
class mineCart : public Component {
public:
    Ref<cartTrackManager> manager;
    // The rocking body, which carries the rider.
    Ref<SceneObject> yChild;
    Ref<SceneObject> targetPos;
    Ref<SceneObject> exitPos;

    Ref<SceneObject> player;
    Vec3 lastPos;

    void playerEntered(Ref<SceneObject> other);
    void playerExited();
    void setCartActiveState(bool state) { usingCart = state; }
    void setPlayerEnterState(bool state) { canEnter = state; }

    static void describe(Type<mineCart>& type);

private:
    void onStart() override;
    void update() override;

    void newRicket();
    static Routine moveToExit(Ref<SceneObject> other, Vec3 exit);

    bool canEnter = false;
    bool usingCart = false;
    // How far the current swing has come, 0..1.
    float ricketCounter = 0;
    // The pace and the Euler angles of the swing under way: authored for the first, drawn for each one after.
    float ricketVariation = 1;
    Vec3 childRot;
    // In tenths of a unit a sixtieth of a second.
    float speed = 0;
    Ref<AudioSource> audioSrc;
};

// The volume through which the player boards a cart.
class cartEnterTrigger : public Component {
public:
    Ref<mineCart> cartScript;

    static void describe(Type<cartEnterTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
};
