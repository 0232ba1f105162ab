#pragma once

#include "space/ship/shieldedShip.h"

class shipSpawner;

// The player's side of ship combat: the turret and its guns, the dodge, the shield and hull, and the ways out of a
// fight other than winning it.
class artilleryRoom : public shieldedShip {
public:
    // Each `...Pref` is the save key of an upgrade level, and each `pref...Rate` what one level is worth.
    struct weapon {
        // "Railgun" fires beams; any other fires `bullet`.
        std::string name;
        Ref<SceneObject> gunPivot;
        // One for each muzzle.
        std::vector<Ref<SceneObject>> guns;
        Template bullet;
        // Empty: always owned.
        std::string unlockPref;
        Asset<Texture> buttonImage;
        // Seconds between shots.
        float fireRate = 0;
        std::string fireratePref;
        float prefFireRate = 0;
        float damage = 0;
        std::string damagePref;
        float prefDamageRate = 0;
        // 0..100
        float accuracy = 0;
        std::string accuracyPref;
        float prefAccRate = 0;
        std::string cooldownPref;
        // Whether it heats up.
        bool useCooldown = false;

        float curFireRate = 0;
        float curDamage = 0;
        float curAccuracy = 0;
        // Heat for each shot.
        float shootCooldown = 0;

        bool isAvailable() const;
        static void describe(Type<weapon>& type);
    };

    // Of the running combat.
    static inline Ref<artilleryRoom> room;

    // The turret
    Ref<SceneObject> roomPivot;
    Ref<Camera> cam;
    Ref<Animator> cameraAnimator;
    Ref<AudioSource> turning;
    // Degrees of sway for each unit of look input.
    float cameraSensitivity = 10;
    // Multiplies the look axes.
    float lookSpeed = 1;

    // The guns
    std::vector<weapon> weapons;
    std::vector<Ref<SceneObject>> bulletPos;
    Ref<SceneObject> weaponParent;
    Asset<AudioClip> shotSound;

    // The interface
    Ref<SceneObject> arrowPivot, reticule;
    Ref<Image> heatIcon, shieldBar, hullBar, gunButton, dodgeButton;
    Ref<SceneObject> m_DodgeTooltip, m_ChangeWeaponTooltip;
    Asset<AudioClip> dodgeSound, dodgeRecharged;

    // Leaving
    Asset<Texture> shipIcon;
    Asset<AudioClip> abortSound;
    std::vector<Ref<SceneObject>> abortButtons;
    Ref<shipSpawner> shipSpawn;
    Ref<SceneObject> deathParticle;
    // The story's fight: the ship is never destroyed, and every ending shows `specialDialogue` and loads
    // `loadSceneAtEnd`.
    bool specialCombat = false;
    Ref<SceneObject> specialDialogue;
    std::string loadSceneAtEnd = "starmap";
    // Destruction leads back to the story's fight.
    bool storyScene = false;

    // artilleryRoom.cpp
    void gotHit(float amount);
    void doDodge();
    void playSound(const Asset<AudioClip>& clip) const;

    // artilleryRoomAim.cpp
    // Gives an enemy its arrow.
    void getTarget(Ref<SceneObject> enemy);
    // Locks on, unless there is a lock already.
    void getTargetingTarget(Ref<SceneObject> enemy);
    void doTargetFollow() { followingTarget = followingTarget || targeting; }
    void setZoom(bool on);

    // artilleryRoomGuns.cpp
    void OnShootDown();
    void OnShootUp() { shooting = false; }
    // Changes to the next one that is owned.
    void activateWeapon();

    // artilleryRoomExits.cpp
    void setupAbort();
    void cancelAbort();
    void confirmAbort();
    void finishedLevel();
    Routine doSpecialScene();

    static void describe(Type<artilleryRoom>& type);

private:
    static constexpr float restSensitivity = 0.5f;

    void onStart() override;
    void update() override;
    void readButtons();
    void updateDodge();
    void setDodgeShown(bool shown);
    void setDodgeAnimation(bool on);
    Routine resetDodge();

    // artilleryRoomAim.cpp
    void readLook();
    void readTouches();
    void cancelTap();
    void toggleFollowing() { followingTarget = !followingTarget && targeting; }
    void turn();
    void aim();
    void moveCamera();

    // artilleryRoomGuns.cpp
    void setupWeapons();
    void updateWeaponStats();
    weapon& activeWeapon() { return weapons.at(static_cast<std::size_t>(curWeapon)); }
    void updateGuns();
    void holdFire();
    void coolDown();
    void showHeat();
    void shootBullet();
    void advanceMuzzle() { gunStep = (gunStep + 1) % bulletPos.size(); }
    Routine doOverheat();
    Routine doWeaponActivation(int n);

    // artilleryRoomExits.cpp
    void readAbort();
    Routine delayAbort();
    Routine askAbort();
    Routine abortButtonState(float delay, bool state);
    Routine doFleeAnimation();
    void decideFlight();
    Routine doDeath();
    Routine fadeTo(std::string scene);

    // Looking
    Vec2 sensitivity{restSensitivity, restSensitivity};
    Vec2 lookMove;
    Vec2 lookLerp;
    // The pitch, upward.
    float rotY = 0;
    float turnVolume = 0;
    bool touching = false;
    float touchCounter = 0;
    bool targeting = false;
    Ref<SceneObject> targetingTarget;
    bool followingTarget = false;
    bool zooming = false;
    float zoomCounter = 0;

    // Firing
    int curWeapon = 0;
    bool canShoot = true;
    bool shooting = false;
    float shotCounter = 0;
    std::size_t gunStep = 0;
    Vec3 bulletPath;
    // The guns overheat at 1.
    float heatCounter = 0;
    bool overheated = false;
    float heatColorTime = 0;
    Color heatColor;
    Color origHeatColor;

    // Surviving
    float hullHealth = 10;
    float origHull = 10;
    // Also throughout a flight.
    bool dodging = false;
    bool canDodge = true;
    float dodgeCooldown = 0;
    float dodgeTime = 15;
    bool canAbort = false;
    bool showingAbort = false;
    RoutineHandle asking;
    // The fight has been decided.
    bool over = false;
    bool leaving = false;
};
