#pragma once

#include "game.h"

// Gives an object another value on a tall 19.5:9 screen, and the authored one back when the screen changes shape.
class tallScreenFix : public Component {
protected:
    void followScreen();

private:
    void update() override { followScreen(); }
    // Exchanges the object's value with the one that this component holds.
    virtual void swapValues() = 0;

    bool applied = false;
};

// How its canvas scales.
class iphoneXCanvas : public tallScreenFix {
public:
    std::optional<float> match = 0.4f;

    static void describe(Type<iphoneXCanvas>& type);

private:
    void onCreate() override;
    void swapValues() override;
};

// Its widget's scale.
class iphoneXRect : public tallScreenFix {
public:
    Vec3 scale = Vec3::one;

    static void describe(Type<iphoneXRect>& type);

private:
    void onCreate() override;
    void swapValues() override;
};

// Its object's local position.
class iphoneXSprite : public tallScreenFix {
public:
    Vec3 position;

    static void describe(Type<iphoneXSprite>& type);

private:
    void onCreate() override { followScreen(); }
    void swapValues() override;
};
