#pragma once

#include "dev/Arguments.h"
#include "dev/Sandbox.h"
#include "engine/render/Picture.h"

namespace dev {

// The pictures of one shot, and how many of them belong in a row; 0 leaves that open.
struct Shots {
    std::vector<Picture> pictures;
    int columns = 0;
};

// Each takes its own options, and then its subjects, from the arguments.
Shots shootScene(Sandbox& sandbox, Arguments& arguments);
Shots shootTemplates(Sandbox& sandbox, Arguments& arguments);
Shots shootModels(Sandbox& sandbox, Arguments& arguments);
Shots shootTextures(Sandbox& sandbox, Arguments& arguments);
Shots shootAnimation(Sandbox& sandbox, Arguments& arguments);

} // namespace dev
