#pragma once

#include "game.h"

// A target on the range. It never breaks: it rocks, shows what the last hit was worth, and logs every message it gets.
class practiceTarget : public Component {
public:
    Ref<TextMesh> display;

    void gotHit(float amount) { score("gotHit", amount); }
    void explosionHit(float amount) { score("explosionHit", amount); }
    void missileHit() { report("missileHit"); }
    void beamHit() { report("beamHit"); }
    void doStun() { report("doStun"); }

    static void describe(Type<practiceTarget>& type);

private:
    void score(std::string_view message, float amount);
    void report(std::string_view message);
};
