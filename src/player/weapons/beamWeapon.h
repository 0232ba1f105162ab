#pragma once

#include "game.h"

class playerWeapons;

// The Charge Beam's gun. Holding fire charges it; letting go past half charge fires a beam, which then thins out.
class beamWeapon : public Component {
public:
    Ref<SceneObject> beamSphere;
    Ref<SceneObject> beam;
    Asset<AudioClip> chargeSound;
    Asset<AudioClip> shotSound;
    Ref<playerWeapons> pWeapons;
    // Blinks when the shot is ready.
    Ref<Renderer> qText;
    Ref<ParticleSystem> beamParticle;

    void startCharge();
    void endCharge();

    static void describe(Type<beamWeapon>& type);

private:
    void onCreate() override;
    void onDisable() override;
    void update() override;

    void charge();
    void stopCharging();
    void fire(float strength);
    void thinBeam();
    Routine recoil();

    Ref<AudioSource> audioSrc;
    Ref<Animator> animator;
    float beamStrength = 0;
    // Seconds to a full charge.
    float beamSpeed = 4;
    float blinkCounter = 0;
    bool charging = false;
};
