#pragma once

#include "game.h"

// The volume on top of a launched platform, which knows whether the player stands there.
class holoPlatform : public Component {
public:
    bool isPlayerHere() const { return playerHere; }

    static void describe(Type<holoPlatform>& type);

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool playerHere = false;
};

// The Platform Gun. It keeps one floating platform out at a time, which shrinks away after a while.
class platformGun : public Component {
public:
    Ref<SceneObject> cam;
    Ref<SceneObject> spawnPos;
    // Shown on the gun while no platform is out.
    Ref<SceneObject> cubeModel;
    Template platform;
    Asset<AudioClip> endSound;

    // False while the player stands on the last one.
    bool spawnPlatform();

    static void describe(Type<platformGun>& type);

private:
    void update() override;

    void tendPlatform();
    void platformDestroy();
    void regrowCube();

    Ref<SceneObject> targetPlatform;
    Vec3 startPos;
    Vec3 endPos;
    // How far the platform has flown, or the cube has regrown.
    float goTime = 0;
    float lifeTime = 0;
    float platformLife = 6;
    bool canDestroy = false;
};
