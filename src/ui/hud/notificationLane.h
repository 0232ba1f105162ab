#pragma once

#include "game.h"

class notificationManager;

// The lane that carries the notification bar. While the bar is out and its resting place would lie under something
// that it must keep clear of (the dialogue box), the lane moves it past that, upward at the foot of the screen and
// downward at the top, so that both stay readable. The bar's own slide is left as it is: only its lane moves.
// What stands between the bar's edge of the screen and the bar also bounds the lane, which hides what of the bar is
// behind it: the bar comes out from under the box and goes back under it, rather than showing through it.
class notificationLane : public Component {
public:
    Ref<notificationManager> bar;
    // The part of the bar that is seen.
    Ref<Widget> plate;
    // Canvas units between the bar and what it keeps clear of.
    float gap = 6;

    static void describe(Type<notificationLane>& type);

private:
    void lateUpdate() override;

    float wanted() const;
    // The lane's size in its canvas's units, around the place where it holds the bar.
    Vec2 window() const;

    float offset = 0;
    bool wasShowing = false;
};

// Something that the notification bar stands clear of while both are on the screen.
class clearOfNotifications : public Component {
public:
    // How far, in screen pixels, the bar has to move up (positive) or down to clear everything marked: `rest` is where
    // it would stand.
    static float clearance(const Rect& rest, bool top, float gap);
    // Of what is marked in the bottom half of the screen and reaches across some of `from` to `to`, the highest top,
    // or with `top` of what is in the top half the lowest foot, in screen pixels; none when nothing is there.
    static std::optional<float> innerEdge(float from, float to, bool top);

private:
    void onEnable() override;
    void onDisable() override;
};
