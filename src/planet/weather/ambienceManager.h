#pragma once

#include "game.h"

// Shows what belongs in the sky at this time of day: stars and moon at night, clouds otherwise.
class ambienceManager : public Component {
public:
    std::vector<Ref<SceneObject>> ambienceObjects;
    Ref<SceneObject> stars;
    Ref<SceneObject> moon;
    Ref<SceneObject> clouds;
    std::vector<std::string> noAmbienceScenes{"genStation", "chapter4-2", "chapter6-2", "chapter3-3"};
    bool canChangeClouds = true;

    void setAmbienceState(bool state);
    void setCloudState(bool state);

    static void describe(Type<ambienceManager>& type);

private:
    void onEnable() override;
};
