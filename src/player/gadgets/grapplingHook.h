#pragma once

#include "game.h"

// The Grappling Hook's gun. By what it points at, a shot pulls the player to a grapple point, a swing point or an
// enemy, reels a pickup in, or flies out and back for nothing.
class grapplingHook : public Component {
public:
    Ref<SceneObject> hook;
    Ref<SceneObject> player;
    // The muzzle. It shares its parent with the hook, which rests there.
    Ref<SceneObject> hookPos;
    Asset<Material> lineMaterial;
    Asset<AudioClip> shotSound;
    Asset<AudioClip> hookSound;
    Asset<AudioClip> winchSound;
    Ref<ParticleSystem> puff;
    // Blinks while the gun points at something that it could grab.
    Ref<SpriteRenderer> lockSprite;
    int lineLength = 2;

    void doGrapple();
    void ResetGrapplingHook();

    static void describe(Type<grapplingHook>& type);

private:
    void onStart() override;
    void onDisable() override { ResetGrapplingHook(); }
    void lateUpdate() override;

    Ray aim() const;
    void drawLine();
    void blinkLock();

    // The pull ends early within `endDist` of the target. `addVel` flings the player on afterwards.
    Routine grappleToPoint(Ref<SceneObject> target, Vec3 playerEndPos, float endDist, bool addVel);
    Routine grappleToPickup(Ref<SceneObject> target);
    Routine grappleToNothing(Vec3 position);

    Routine launch(Ref<SceneObject> lineEnd, Vec3 goal);
    Routine shootAnim();
    // Follows `target` for as long as it exists, and stops where it is once it has gone.
    Routine flyHook(Ref<SceneObject> target, Vec3 goal);
    Routine pullPlayer(Vec3 playerEndPos, Vec3 anchor, float endDist);
    Routine retract();
    Routine coolDown();
    void startWinch();
    void stowHook();

    Ref<AudioSource> audioSrc;
    Ref<LineRenderer> lineRend;
    // Where the line ends; none while there is no line.
    Ref<SceneObject> hookTargetPos;
    // The pickup that rides on the hook.
    Ref<SceneObject> cargo;
    float hookDistance = 1;
    float lockCounter = 0;
    bool usingHook = false;
    bool holdHook = false;
    bool lockedOn = false;
};
