#pragma once

#include "game.h"

// Prints an ammunition count on a gun.
class gunQuantity : public Component {
public:
    Ref<TextMesh> quantityText;
    std::string playerPref;

    void updateQuantity();

    static void describe(Type<gunQuantity>& type);

private:
    void onStart() override { updateQuantity(); }
};

// The same, on the bomb.
class bombWeapon : public gunQuantity {
public:
    static void describe(Type<bombWeapon>& type);
};

// Spins a barrel about its forward axis.
class muzzleSpin : public Component {
public:
    // Degrees a second.
    float speed = 0;

    static void describe(Type<muzzleSpin>& type);

private:
    void update() override;

    float angle = 0;
};
