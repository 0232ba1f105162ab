#pragma once

#include "game.h"

// Components that move or animate a prop by themselves.

// Travels to `pingTo`, counted from its start, and back again.
class pingPong : public Component {
public:
    Vec3 pingTo;
    // Legs a second.
    float speed = 1;

    static void describe(Type<pingPong>& type);

private:
    void onStart() override;
    void update() override;

    Vec3 legStart;
    Vec3 legEnd;
    float goTime = 0;
};

// Breathes between `scale` times its size and as much below it.
class pulseScale : public Component {
public:
    float scale = 1.1f;
    float speed = 3;

    static void describe(Type<pulseScale>& type);

private:
    void onStart() override;
    void update() override;

    float restScale = 1;
};

// Puts the target, or its own object, in a pose each time it is enabled.
class moveOnStart : public Component {
public:
    Ref<SceneObject> target;
    Vec3 position;
    Vec3 rotation;
    bool useLocal = true;

    static void describe(Type<moveOnStart>& type);

private:
    void onEnable() override;
};

// Every `attackSpeed` seconds, pulses one of the animator's parameters.
class roboticArm : public Component {
public:
    Ref<Animator> animator;
    std::vector<std::string> parameters;
    float attackSpeed = 3;

    static void describe(Type<roboticArm>& type);

private:
    void update() override;
    Routine pulse(std::string parameter);

    float counter = 0;
};

// A flip-book of pictures and texts, each list at its own length.
class animateObject : public Component {
public:
    Ref<Text> text;
    std::vector<std::string> textAnimation;
    Ref<Image> loopingImage;
    std::vector<Asset<Texture>> animation;
    // Pages a second.
    float animationSpeed = 10;

    static void describe(Type<animateObject>& type);

private:
    void update() override;

    float counter = 0;
    std::size_t page = 0;
};
