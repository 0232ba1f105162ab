#pragma once

#include "game.h"

// Shows the home station in place of the ordinary one when that is where the ship is docking.
class approachStations : public Component {
public:
    Ref<SceneObject> staticStation;
    Ref<SceneObject> randomStation;

    static void describe(Type<approachStations>& type);

private:
    void onStart() override;
};
