#pragma once

#include "game.h"

// What drifts through the asteroid field.

// A rock of the spawner's pool. It fades in, and breaks on the ship.
class asteroid : public Component {
public:
    float health = 1;
    float hitDamage = 1;
    Template explodeParticle;

    void gotHit(float amount);

    static void describe(Type<asteroid>& type);

private:
    void onEnable() override;
    void onCollisionEnter(const Collision& collision) override;

    Routine materialise();
    void doDestroy();

    float curHealth = 1;
};

// Flying through it repairs the ship.
class asteroidHealthRing : public Component {
public:
    Template ringParticle;
    float lifeTime = 10;

    static void describe(Type<asteroidHealthRing>& type);

private:
    void onCreate() override { object().setLocalScale(Vec3::zero); }
    void onStart() override { object().destroyAfter(lifeTime); }
    void update() override;
    void onTriggerEnter(Collider& other) override;
};

// A barrel of chunks or of a resource.
class asteroidLoot : public Component {
public:
    std::vector<std::string> resources;
    // The upper bounds are excluded.
    int resourceMin = 1;
    int resourceMax = 5;
    int chunksMin = 5;
    int chunksMax = 10;
    float lifeTime = 10;
    Template destroyParticle;

    static void describe(Type<asteroidLoot>& type);

private:
    void onStart() override { object().destroyAfter(lifeTime); }
    void onTriggerEnter(Collider& other) override;

    void applyRewards();
};
