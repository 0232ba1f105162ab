#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Type.h"

namespace engine {

class Canvas;

// The rectangle of an object below a canvas, y up. The object's origin is the pivot, so its pose works as any
// other's: on a screen canvas its position is in screen pixels, and its local position counts from the parent's pivot.
// A new one is 100 units square in the middle of its parent.
class Widget : public Component {
public:
    // Takes that measure from the object's Text or layout.
    bool fitsWidth = false;
    bool fitsHeight = false;
    // A layout on the parent leaves it alone.
    bool floats = false;
    // Its share of a row's or column's spare room, if it stretches that way.
    float grow = 1;
    // Hides what sticks out of it, from the pointer too.
    bool clips = false;

    // Fractions of the parent's rectangle.
    Vec2 anchorMin() const { return lowAnchor; }
    Vec2 anchorMax() const { return highAnchor; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivotPoint; }
    void setPivot(Vec2 pivot);
    // From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // What is added to the span of the anchors: the size itself where they meet.
    Vec2 size() const { return extent; }
    void setSize(Vec2 size);

    // In the object's own space.
    Rect rect() const;
    Rect screenRect() const;
    Ref<Canvas> canvas() const;

    // The size it would take in an area that large.
    Vec2 measure(Vec2 area) const;

    // While one lives, sizes that fit their content are worked out once for each area. For a layout pass, which
    // changes nothing that they depend on: nested rows and columns would otherwise measure their members over and over.
    class MeasureMemo {
    public:
        MeasureMemo();
        ~MeasureMemo();
        MeasureMemo(const MeasureMemo&) = delete;
        MeasureMemo& operator=(const MeasureMemo&) = delete;
    };
    // The object's widget; one that has none is given one that fills its parent.
    static Widget& of(SceneObject& object);

    static void describe(Type<Widget>& type);

private:
    friend class Placement;
    friend class RectKey;

    void onCreate() override;
    void onEnable() override;

    Vec2 lowAnchor{0.5f, 0.5f};
    Vec2 highAnchor{0.5f, 0.5f};
    Vec2 pivotPoint{0.5f, 0.5f};
    Vec2 offset;
    Vec2 extent{100, 100};
    // Where layout last left the object. If it is elsewhere now, somebody has moved it, and that must stick.
    Vec2 placedAt;
    Ref<SceneObject> placedUnder;
    Rect frame;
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
    // In screen pixels.
    Vec2 position;
    // -1 for the mouse.
    int finger = -1;
};

} // namespace engine
