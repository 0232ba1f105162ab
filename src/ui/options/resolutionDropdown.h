#pragma once

#include "game.h"

// Holds a choice of resolutions, but offers none: the window is resized freely, and full screen takes the desktop's.
class resolutionDropdown : public Component {
public:
    Ref<SceneObject> dropdown;
    std::vector<Vec2> resolutions;

    static void describe(Type<resolutionDropdown>& type);
};
