#pragma once

#include "engine/render/Picture.h"

namespace dev {

using namespace engine;

// The screen, drawn at twice its size and averaged down, so that edges are smooth.
Picture smoothScreenPicture();
// Pictures of one size in rows, from the top left. 0 columns make it about as wide as a screen.
Picture contactSheet(const std::vector<Picture>& cells, int columns);

} // namespace dev
