#pragma once

#include "game.h"

// The rail along which the dialogue box slides. It holds the box at the top of the screen, and at the foot while
// something that the box must keep clear of lies under the top place and not under the foot: a shop's title stays
// readable while the cat talks. At the foot the rail is turned upside down and the box turned back, so that the box
// still slides out of view past the nearer edge. When its place changes while the box is seen, the rail first carries
// the box out past the edge where it stands and then in from the other, so that the move can be followed.
class dialogueRail : public Component {
public:
    Ref<Widget> box;
    // From the middle of the screen's foot to the rail.
    Vec2 footAt{0, 26};
    // Canvas units a second, out and in again.
    float slideSpeed = 900;

    bool isAtFoot() const { return atFoot; }

    static void describe(Type<dialogueRail>& type);

private:
    void onStart() override;
    void lateUpdate() override;

    Rect place(bool foot) const;
    void moveTo(bool foot);

    Vec2 topAt;
    bool atFoot = false;
    // How far the rail has carried the box out past its edge.
    float away = 0;
};

// What the dialogue box keeps clear of while it is shown, such as a window's title.
class clearOfDialogue : public Component {
public:
    static bool anyOver(const Rect& place);

private:
    void onEnable() override;
    void onDisable() override;
};
