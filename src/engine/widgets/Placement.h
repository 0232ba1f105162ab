#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Canvas;
class Renderer;
class Widget;
struct WidgetParts;

// Turns anchors into poses, and poses that somebody has set back into anchored positions.
// An object without a widget hands its parent's rectangle on to its children.
class Placement {
public:
    // Brings the object and those above it up to date, and gives its rectangle.
    static Rect refresh(SceneObject& object);
    // The same with everything below it. The models that it meets are added to `models`.
    static void layOut(SceneObject& object, Search search, std::vector<Ref<Renderer>>* models = nullptr);
    // As of the last layout.
    static Rect frameOf(const Widget& widget);

private:
    static Rect areaOf(SceneObject& object);
    static Rect place(const WidgetParts& parts, Rect area);
    static void placeIn(Widget& widget, Rect area);
    static void coverScreen(Widget& widget, const Canvas& canvas);
    static void layOut(SceneObject& object, Rect area, Search search, std::vector<Ref<Renderer>>* models);
};

} // namespace engine
