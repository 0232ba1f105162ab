#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The player's weapons: ownership, ammunition, switching and firing.
class playerWeapons : public ComponentSingleton<playerWeapons> {
public:
    static Ref<playerWeapons> manager() { return Instance(); }

    static inline Ref<SceneObject> activeVezezid;

    int lastWeapon = -1;
    bool shooting = false;
    bool holstered = false;
    bool usingTempWeapon = false;

    void mobileButtonDown();
    void mobileButtonUp();
    void cycleWeaponsLeft();
    void cycleWeaponsRight();
    void pressedWeaponNum(int number);
    void switchToWeapon(int index);
    void refreshCurrentWeapon();

    void setPause(bool state);
    void holsterWeapon();
    void unholsterWeapon();
    void turnOffAllWeapons();
    void turnOnAllWeapons();
    void HideWeapons();
    void RevealWeapons();
    void dropTempWeapon();
    void setCarryingObject(Ref<SceneObject> other);
    bool isCarryingObject() const;
    void dropCarryingObject();
    void forceDropCarryingObject();

    void gotNewWeapon(const std::string& pref);
    void updateWeaponStats(int index);
    void updateWeaponQuantity(const std::string& pref);
    int getCapacity(int id);
    int getRefillCost();
    void refillAllWeaponAmmo();
    void refillSpecificAmmo(const std::string& pref);
    void saveCheckpointAmmo();
    void loadCheckpointAmmo();

    void spawnVezezid();
    void setActiveVezezid(Ref<SceneObject> companion);
    void removeVezezid();
};
