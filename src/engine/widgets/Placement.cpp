/*
 * Works out where widgets stand, from the top of the scene down. areaOf climbs to the root by
 * recursion and places each object on the way back, so an object is placed after its parents.
 * place then picks between covering the screen and standing in the given area, and layOut carries
 * the resulting frame on to the children. A widget's frame is kept relative to its pivot, and
 * placedAt and placedUnder remember the last pose, so that a move from outside can be told from
 * layout's own.
 */
#include "engine/widgets/Placement.h"

#include "engine/host/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetParts.h"

namespace engine {

Rect Placement::frameOf(const Widget& widget)
{
    return widget.frame;
}

Rect Placement::refresh(SceneObject& object)
{
    // Each layout above the object shares its frame out among all its members, and those measure theirs in turn.
    const Widget::MeasureMemo memo;
    return place(WidgetParts(object), areaOf(object));
}

Rect Placement::areaOf(SceneObject& object)
{
    if (!object.parent())
        return {};
    SceneObject& parent = *object.parent();
    const WidgetParts above(parent);
    const Rect frame = place(above, areaOf(parent));
    // A layout gives one rectangle per child, looked up by sibling index, so the list has to count
    // inactive children as well.
    return above.layout ? above.layout->areas(frame)[object.siblingIndex()] : frame;
}

Rect Placement::place(const WidgetParts& parts, Rect area)
{
    if (!parts.widget)
        return area;
    const Canvas* canvas = parts.canvas;
    // A canvas that has another as its root is placed like an ordinary widget, and so is a dormant
    // one.
    if (canvas && canvas->space == Canvas::Space::screen && &canvas->root() == canvas && !canvas->object().isDormant())
        coverScreen(*parts.widget, *canvas);
    else
        placeIn(*parts.widget, area);
    return parts.widget->frame;
}

void Placement::placeIn(Widget& widget, Rect area)
{
    SceneObject& object = widget.object();
    // The point between the anchors that the pivot is tied to: anchors 0 and 1 with a pivot of
    // 0.25 give 0.25 of the area.
    const Vec2 fraction = widget.lowAnchor + (widget.highAnchor - widget.lowAnchor) * widget.pivotPoint;
    const Vec2 anchor = area.min + area.size() * fraction;
    const Vec3 position = object.localPosition();
    if (position.xy() != widget.placedAt) {
        // Under the same parent the move counts from the old place, as the anchor may have moved since.
        const bool sameParent = widget.placedUnder && widget.placedUnder == object.parent();
        // placedAt - offset is the old anchor point. Placed at 30 with offset 10 and moved to 50,
        // the new offset is 50 - 20 = 30.
        widget.offset = position.xy() - (sameParent ? widget.placedAt - widget.offset : anchor);
    }

    widget.placedAt = anchor + widget.offset;
    widget.placedUnder = object.parent();
    if (position.xy() != widget.placedAt)
        object.setLocalPosition(toVec3(widget.placedAt, position.z));
    const Vec2 size = widget.measure(area.size());
    // The pivot is the origin: a width of 100 with a pivot of 0.25 spans -25 to 75.
    widget.frame = {-size * widget.pivotPoint, size - size * widget.pivotPoint};
}

void Placement::coverScreen(Widget& widget, const Canvas& canvas)
{
    SceneObject& object = widget.object();
    const float scale = canvas.scaleFactor();
    const Vec3 above = object.parent() ? object.parent()->worldScale() : Vec3::one;
    const Vec3 localScale{scale / above.x, scale / above.y, scale / above.z};
    // A parent scale of zero makes the quotient infinite or NaN, and the old scale then stays.
    if (localScale.isFinite() && object.localScale() != localScale)
        object.setLocalScale(localScale);
    if (object.rotation() != Quat::identity)
        object.setRotation(Quat::identity);
    if (object.position() != toVec3(Screen::center()))
        object.setPosition(toVec3(Screen::center()));
    // Canvas units around the centre: a centre of (960, 540) at scale 2 gives -480 to 480 by -270
    // to 270.
    widget.frame = {-Screen::center() / scale, Screen::center() / scale};
}

void Placement::layOut(SceneObject& object, Search search, std::vector<Ref<Renderer>>* models)
{
    // Lives through the climb and the descent, so both share their measurements.
    const Widget::MeasureMemo memo;
    layOut(object, areaOf(object), search, models);
}

void Placement::layOut(SceneObject& object, Rect area, Search search, std::vector<Ref<Renderer>>* models)
{
    const WidgetParts parts(object);
    const Rect frame = place(parts, area);
    if (parts.model && models)
        models->emplace_back(parts.model);
    const std::vector<Rect> areas = parts.layout ? parts.layout->areas(frame) : std::vector<Rect>{};
    for (int i = 0; i < object.childCount(); ++i)
        if (search == Search::all || object.child(i).isActiveSelf())
            layOut(object.child(i), parts.layout ? areas[i] : frame, search, models);
}

} // namespace engine
