#pragma once

#include "game.h"

class bulletManager;

// The body of a bomb or missile. It explodes when its fuse ends or it touches a foe; its sphere collider then becomes,
// for a moment, the blast. Everything inside takes the full damage, once.
class bombProjectile : public Component {
public:
    float fuseTime = 2;
    // Whether its third material blinks, and the body is hidden at the explosion.
    bool changeColors = true;
    // For a direct hit; the blast's damage comes from `damageUpgrade`.
    float damage = 5;
    Template explosionParticle;
    // Without it the fuse never sets it off.
    bool canSwitchColor = true;
    float explodeColliderSize = 1;
    std::string radiusUpgrade = "bombRadius";
    std::string damageUpgrade = "bombDamage";
    // An enemy's bomb, which hurts only the player.
    bool hurtsPlayer = false;
    float playerDamage = 2;
    bool isMissile = false;
    // Without it the fuse stands still; a fuse of 0 at the start also stops it, and sets the body off at once.
    bool canFuse = true;

    void doExplosion();

    static void describe(Type<bombProjectile>& type);

private:
    void onStart() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void switchColor();
    void doExplosionDamage();
    float blastRadius() const;
    bool hurts(const SceneObject& other) const;

    std::vector<Ref<SceneObject>> victims;
    Color origColor;
    float colorTime = 0;
    bool useColor = false;
    bool exploded = false;
};

// A missile's seeker volume: the first enemy in it becomes the homing target.
class missileAggro : public Component {
public:
    Ref<bulletManager> bScript;

    static void describe(Type<missileAggro>& type);

private:
    void onTriggerEnter(Collider& other) override;
};
