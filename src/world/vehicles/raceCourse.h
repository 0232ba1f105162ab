#pragma once

#include "game.h"

class raceManager;

// Lays out the race on its object from one closed curve: the start, the checkpoints and the rivals' route.
class raceCourse : public Component {
public:
    // Along the middle of the floor, from the lap line on.
    std::vector<Vec3> path;
    // Moved to the lap line, facing along the course.
    Ref<SceneObject> startLine;
    // Carries a raceCheckpoint.
    Template gate;
    float gateSpacing = 120;
    float nodeSpacing = 30;
    // How far to either side of the middle the rivals may run.
    float laneOffset = 6;

    static void describe(Type<raceCourse>& type);

private:
    void onCreate() override;

    void layGates(raceManager& race) const;
    void layRoute(raceManager& race) const;
};
