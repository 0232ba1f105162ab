#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Type.h"

namespace engine {

class Canvas;

// The rectangle of an object below a canvas, y up. The object's origin is the pivot, so its pose works as any
// other's: on a screen canvas its position is in screen pixels, and its local position counts from the parent's pivot.
class Widget : public Component {
public:
    // Fractions of the parent's rectangle.
    Vec2 anchorMin() const;
    Vec2 anchorMax() const;
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const;
    void setPivot(Vec2 pivot);
    // From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // What is added to the span of the anchors: the size itself where they meet.
    Vec2 size() const;
    void setSize(Vec2 size);

    // In the object's own space.
    Rect rect() const;
    Rect screenRect() const;
    Ref<Canvas> canvas() const;

    static void describe(Type<Widget>& type);
};

// Fades, and can shut off, everything on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    static void describe(Type<CanvasGroup>& type);
};

struct PointerEvent {
    Vec2 position;
    // -1 for the mouse.
    int finger = -1;
};

} // namespace engine
