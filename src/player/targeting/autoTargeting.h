#pragma once

#include "game.h"

class playerWeapons;

// Hands the locked target to the weapons beside it, and keeps the lock while the target can be seen. It turns the gun
// and moves the reticles to wherever the next shot will go.
class autoTargeting : public Component {
public:
    // The aim reticle, and the lock reticle with its animator. They lie on the HUD, and are none without one.
    Ref<Widget> reticule;
    Ref<Widget> targetReticule;
    Ref<Image> targetRetImage;
    std::vector<Ref<Image>> targetImages;
    Ref<Camera> Cam;
    Ref<SceneObject> gunParent;
    Asset<AudioClip> targetSound;

    // None drops the lock.
    void setTarget(Ref<SceneObject> other);
    Ref<SceneObject> isTargeting() const { return target; }
    void setTargetAnimationState(bool state);
    void setTargetReticuleState(bool state);
    void setMainReticuleState(bool state);

    static void describe(Type<autoTargeting>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Whether there is a target in sight and in range.
    bool holdLock();
    void turnGun(Vec3 point);
    void moveReticles();

    Ref<playerWeapons> wpns;
    Ref<SceneObject> target;
    // A lock is held, though its target may have gone since.
    bool locked = false;
    // That of the weapon with which the lock was made.
    float requiredDistance = 0;
    float retSize = 0;
    bool targeting = false;
};
