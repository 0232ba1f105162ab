#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class gunSwitch;
class temporaryWeapon;

// The player's weapons. Ownership, ammunition and upgrade levels live in save keys; a weapon's name chooses its
// behaviour. The work is spread over playerWeaponsAmmo, -Firing, -Switching and -Hands.
class playerWeapons : public ComponentSingleton<playerWeapons> {
public:
    struct weapon {
        std::string name;
        Template bullet;
        Ref<SceneObject> gun;
        Ref<SceneObject> gunFlash;
        Asset<AudioClip> sound;
        float shotDistance = 75;
        // Seconds between shots.
        float fireRate = 0.5f;
        // 0 or less: needs no ammunition.
        int quantityLimit = 10;
        std::string quantityPref;
        // Empty: always owned.
        std::string playerPref;
        // The radius in which a shot wakes creatures.
        float alertAmount = 0;
        float ammoCost = 0;
        Asset<Texture> buttonImage;

        // The stats after upgrades, each with the save key of its level. A fire rate of 0 acts once a press.
        float curFirerate = 0;
        std::string fireRatePref;
        int curCapacity = 0;
        std::string capacityPref;
        float curDamage = 0;
        std::string damagePref;
        // How far a shot may stray on each axis, 100 units ahead.
        float curAccuracy = 0;
        std::string accuracyPref;
        float curRadius = 0;
        std::string radiusPref;
        float curDistance = 0;
        std::string distancePref;

        // While it rests in the hand, it regains a round every `refillTime` seconds, up to `refillLimit`.
        int refillLimit = 1;
        float refillTime = 1;
        bool useHoloscope = false;
        bool m_VibrateOnFire = true;
        float m_VibrationStrength = 0.5f;
        float m_VibrationLength = 0.2f;

        int quantity() const;
        void setQuantity(int count) const;

        static void describe(Type<weapon>& type);
    };

    static Ref<playerWeapons> manager() { return Instance(); }

    static inline Ref<SceneObject> beacon;
    static inline Ref<SceneObject> activeVezezid;

    std::vector<weapon> weapons;
    Ref<SceneObject> shotPos;
    // Of the rig that holds all the guns.
    Ref<Animator> animator;
    Ref<SceneObject> cam;
    LayerMask layerMask = LayerMask::rays;
    Asset<AudioClip> weaponSwitchSound;
    Ref<gunSwitch> switchScript;
    Template vezezidTemplate;
    Ref<SceneObject> gunParent;
    float idleHolsterTime = 10;

    int curWeapon = 0;
    int lastWeapon = -1;
    bool holstered = false;
    bool canEquip = false;
    bool shooting = false;
    // The fire button is down: a release that a lock ignores still lets it up.
    bool fireHeld = false;
    bool usingTempWeapon = false;
    Ref<temporaryWeapon> tWeapon;
    Ref<SceneObject> carryingObject;

    void setPause(bool state) { isPaused = state; }

    // Ownership, ammunition and stats

    bool canUseWeapon(int num) const;
    void gotNewWeapon(const std::string& pref);
    void updateWeaponStats(int num);
    void updateUpgrade();
    int getWeaponQuantity(int cw) const { return weapons.at(cw).quantity(); }
    int getCapacity(int id) const { return weapons.at(id).curCapacity; }
    bool isAmmoFull(const std::string& pref) const;
    void reduceWeaponQuantity(int amount);
    // Cuts the count under that key to capacity, and shows it.
    void updateWeaponQuantity(const std::string& pref);
    void refillSpecificAmmo(const std::string& pref);
    void refillAllWeaponAmmo();
    int getRefillCost() const;
    void saveCheckpointAmmo() const;
    void loadCheckpointAmmo();
    void resetRefillCounter() { refillCounter = 0; }
    const std::string& getCurrentWeaponPref() const { return current().playerPref; }
    const Asset<Texture>& getCurrentWeaponImage() const { return current().buttonImage; }
    float getWeaponDistance() const { return current().curDistance; }
    bool weaponIsActive(int num) const { return num == curWeapon; }

    // Firing and aiming

    void mobileButtonDown();
    void mobileButtonUp();
    void checkWeaponShot();
    void shootBullet(int type);
    void throwBomb(int type);
    void ControllerVibrationCurrentWeapon() const;
    void setZoom(bool isActive);
    void setAutoTarget(Ref<SceneObject> other);
    bool checkObjectVisibility(const SceneObject& other) const;
    bool targetVisible() const { return isVisible; }

    // Switching

    void cycleWeaponsLeft();
    void cycleWeaponsRight();
    void cycleLastWeapon();
    void pressedWeaponNum(int num);
    void switchWeapon();
    void switchToWeapon(int num);
    void setPopupWeapon(const std::string& pref);
    void refreshCurrentWeapon();

    // Drawing and putting away

    void holsterWeapon();
    void droppodHolster() { holsterWeapon(); }
    // Put away so that the next press draws it.
    void resetWeaponToHolster();
    void unholsterWeapon();
    void delayStartUnholster();
    void resetIdleHolster() { holsterCounter = 0; }
    void HideWeapons();
    void RevealWeapons();
    void turnOffAllWeapons();
    void turnOnAllWeapons() { RevealWeapons(); }

    // What the hands hold instead, and the companion

    void setTemporaryWeapon(Ref<temporaryWeapon> tw);
    void dropTempWeapon();
    void droppedTemporaryWeapon();
    void setCarryingObject(Ref<SceneObject> other);
    bool isCarryingObject() const { return static_cast<bool>(carryingObject); }
    void dropCarryingObject();
    void forceDropCarryingObject();
    void spawnVezezid();
    void setActiveVezezid(Ref<SceneObject> other) { activeVezezid = other; }
    void removeVezezid();

    static void describe(Type<playerWeapons>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    const weapon& current() const { return weapons.at(curWeapon); }
    void playSound(const Asset<AudioClip>& sound) const;

    void refillOverTime();
    void setAmmo(int num, std::optional<int> count);
    void reportAcquired(const weapon& acquired) const;

    void updateAim();
    void checkBeaconReturn();
    void fireWhileHeld();
    void makeNoise() const;
    Routine shootAnim(int type);
    Routine showFlash(Ref<SceneObject> flash);
    Routine releaseThrow(int type);

    void cycleWeapons(int step);
    void switchToNextOwned(int step);
    Routine switchRoutine(int to);
    void changeGun(int to);
    void holsterWhenIdle();
    Routine restAnimator();
    Routine unholsterAfter(float delay);

    void releaseTempWeapon();
    void forgetTempWeapon();
    Routine releaseCarried(std::string message);

    RoutineHandle animatorRest;
    Ref<SceneObject> autoTarget;
    Vec3 targetForward;
    bool isVisible = false;
    bool isPaused = false;
    bool beaconActive = false;
    bool idleHolstered = false;
    bool switchingWeapon = false;
    bool zooming = false;
    float shotCounter = 0;
    float holsterCounter = 0;
    float refillCounter = 0;
    float zoomCounter = 0;
};
