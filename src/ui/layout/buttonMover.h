#pragma once

#include "game.h"

// A touch control that the player can drag to a new place, with its partner if it has one. The save holds that place
// and the default one in screen pixels, so on another screen the control keeps its distance from the default.
class buttonMover : public Component {
public:
    // The save keys are this followed by "X", "Y", "OrigX" and "OrigY".
    std::string targetPref = "shootButtonPos";
    Ref<Widget> targetMatch;
    // Finds the partner through staticMatchUI. The control then follows it.
    std::string matchId;
    // From the pointer, while dragging.
    Vec2 offset;
    // Never stores a first position.
    bool readOnly = false;
    // Loads without waiting for the options.
    bool forceLoad = false;
    // None: the widget of its own object.
    Ref<Widget> rect;

    void buttonDown() { doingMove = true; }
    void buttonUp();
    void resetToDefault();
    void load();
    void save();

    static void describe(Type<buttonMover>& type);

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override { doingMove = false; }
    void update() override;

    void findPartner();
    void keepOnScreen();
    // As near as it can go with all of it on the screen.
    void moveTo(Vec2 screenPoint);
    // Where it was authored, on the screen as it is now.
    Vec2 defaultPosition() const;

    Vec2 authoredOffset;
    Vec2 screenSize;
    bool doingMove = false;
    bool loaded = false;
};
