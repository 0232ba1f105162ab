#pragma once

#include "engine/core/Geometry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetParts.h"

namespace engine {

// An object that is shown on a canvas, with what it inherits from those above.
struct PageItem {
    SceneObject* object = nullptr;
    WidgetParts parts;
    const Canvas* root = nullptr;
    int order = 0;
    float alpha = 1;
    bool takesPointer = false;
    // To screen pixels, or into the space of a world canvas.
    Mat4 toPage;
    // In that same space.
    std::optional<Rect> clip;

    bool isOnScreenCanvas() const { return root->space == Canvas::Space::screen; }
    bool isFadedOut() const { return alpha < 0.02f; }
};

// What some canvases show, from back to front, as of the last layout. Good until objects are next destroyed.
class Page {
public:
    // With `Search::all`, also what is switched off below them.
    explicit Page(const std::vector<Canvas*>& roots = Canvas::roots(), Search search = Search::active);

    const std::vector<PageItem>& items() const { return shown; }

    // The foremost object that takes the pointer there.
    SceneObject* objectAt(Vec2 screenPoint) const;
    // A point where a press would reach the item, if it is seen and neither off the screen nor covered.
    std::optional<Vec2> pressPoint(const PageItem& item) const;
    // Whether it is seen and nothing in front of it takes the pointer. A world canvas goes on beyond the screen.
    bool isUncovered(const PageItem& item) const;

private:
    Search search;
    struct Inherited;

    void gather(SceneObject& object, Inherited inherited);

    std::vector<PageItem> shown;
};

// The object at or above this one with a Button or PointerEvents, if any.
SceneObject* pointerHandlerOf(SceneObject* object);
// Of a rectangle in the object's space. None when a world canvas has no camera or lies behind it.
std::optional<Rect> screenBounds(const SceneObject& object, Rect rect, const Canvas* root);
Rect boundsOf(Rect rect, const Mat4& pose);
bool overlap(Rect a, Rect b);

} // namespace engine
