#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a player can read and press right now, for tests and tools. Needs no display.
namespace engine::Inspect {

// Those of widgets from back to front, covered or not, then the 3D texts that a camera has in view. As they are set,
// not in capitals.
std::vector<std::string> visibleTexts();

// The paths of the images and texts of screen canvases that are seen over this part of the screen, back to front.
// With `below`, only those drawn in front of it that are not its own parts: what covers a widget.
std::vector<std::string> drawnOver(Rect area, const engine::SceneObject* below = nullptr);

// The part of a widget on a screen canvas that the widgets above it, which clip what sticks out of them, leave to be
// seen; none when they hide it all.
std::optional<Rect> seenRect(const engine::SceneObject& object);

// Where to press the foremost visible, uncovered and interactable Button or PointerEvents that has this label (any
// text on or below it, whatever the case), or whose object's path ends in these names, such as "pause/resume".
std::optional<Vec2> buttonPoint(std::string_view labelOrPath);
// The path and first label of everything that can be pressed, for a failure's message.
std::vector<std::string> pressableButtons();

} // namespace engine::Inspect
