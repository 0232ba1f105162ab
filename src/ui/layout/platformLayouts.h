#pragma once

#include "game.h"

// Moves widgets to their places on a phone. One that is sent above the screen is switched off.
class mobileMoveUI : public Component {
public:
    enum class platforms { standalone, mobile, console };

    struct moveForType {
        platforms platform = platforms::standalone;
        Vec2 localPosition;

        static void describe(Type<moveForType>& type);
    };

    struct targetUI {
        Ref<Widget> target;
        std::vector<moveForType> moveTypes;

        static void describe(Type<targetUI>& type);
    };

    std::vector<targetUI> moveUI;

    void DoChanges();

    static void describe(Type<mobileMoveUI>& type);

private:
    void onEnable() override { DoChanges(); }
};

// Places the buttons of a menu as on a desktop.
class standaloneMenu : public Component {
public:
    struct standalonePos {
        Ref<Widget> button;
        Vec3 targetStandalonePos;
        bool activateStandaloneOnly = false;
        bool activateAndroidOnly = false;

        static void describe(Type<standalonePos>& type);
    };

    std::vector<standalonePos> buttons;

    static void describe(Type<standaloneMenu>& type);

private:
    void onEnable() override;
};

// Can hide the image and text of its object while a controller is in use, and shrink them on a wide screen.
class pcUI : public Component {
public:
    bool offForController = false;
    // The screen width in pixels above which doRescale shrinks the object.
    float scaleOffset = 1080;
    float scaleStrength = 1;

    void setEnableState(bool state);
    void doRescale();
    float getNewScale() const;

    static void describe(Type<pcUI>& type);

private:
    void update() override;

    bool shown = true;
};

// The scale that a sky would have on a desktop.
class skyPC : public Component {
public:
    Vec3 pcScale{210, 210, 210};

    static void describe(Type<skyPC>& type);
};
