#pragma once

#include "game.h"

// How the catalogue's camera frames this model.
class scanModelSetup : public Component {
public:
    // 0 frames whatever the model's meshes take up.
    float orthograpicSize = 5;
    float yOffset = 0;
    bool invertDirection = false;
    std::string specialLayer = "scanCamera";

    void moveCameraForPose() const;
    // Map icons keep their layer.
    void setToSpecialLayer();
    void setToOriginalLayer();

    static void describe(Type<scanModelSetup>& type);

private:
    int origLayer = Layer::standard;
};
