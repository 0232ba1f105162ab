#include "engine/widgets/Widget.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/Text.h"

namespace engine {

static const Registered<Widget, CanvasGroup> registered;

void Widget::describe(Type<Widget>& type)
{
    type.field("anchorMin", &Widget::lowAnchor)
        .field("anchorMax", &Widget::highAnchor)
        .field("pivot", &Widget::pivotPoint)
        .field("anchoredPosition", &Widget::offset)
        .field("size", &Widget::extent)
        .field("fitsWidth", &Widget::fitsWidth)
        .field("fitsHeight", &Widget::fitsHeight)
        .field("floats", &Widget::floats)
        .field("grow", &Widget::grow)
        .field("clips", &Widget::clips)
        .state("placedAt", &Widget::placedAt)
        .state("placedUnder", &Widget::placedUnder);
}

void CanvasGroup::describe(Type<CanvasGroup>& type)
{
    type.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksPointer", &CanvasGroup::blocksPointer);
}

Widget& Widget::of(SceneObject& object)
{
    if (const Ref<Widget> existing = object.get<Widget>())
        return *existing;
    Widget& widget = object.add<Widget>();
    widget.lowAnchor = widget.extent = {};
    widget.highAnchor = {1, 1};
    if (!object.isDormant())
        Placement::layOut(object, Search::all);
    return widget;
}

// Inactive children are placed too, so that their poses can be read and written before they are first shown.
void Widget::onCreate()
{
    for (int i = 0; i < object().childCount(); ++i)
        if (!object().child(i).isActiveSelf())
            Placement::layOut(object().child(i), Search::all);
}

void Widget::onEnable()
{
    Placement::refresh(object());
}

void Widget::setAnchors(Vec2 min, Vec2 max)
{
    Placement::refresh(object());
    lowAnchor = min;
    highAnchor = max;
    Placement::layOut(object(), Search::active);
}

void Widget::setPivot(Vec2 pivot)
{
    Placement::refresh(object());
    pivotPoint = pivot;
    Placement::layOut(object(), Search::active);
}

Vec2 Widget::anchoredPosition() const
{
    Placement::refresh(object());
    return offset;
}

void Widget::setAnchoredPosition(Vec2 position)
{
    if (!toVec3(position).isFinite())
        return;
    offset = position;
    placedAt = object().localPosition().xy();
    Placement::refresh(object());
}

void Widget::setSize(Vec2 size)
{
    if (!toVec3(size).isFinite())
        return;
    extent = size;
    Placement::layOut(object(), Search::active);
}

Vec2 Widget::measure(Vec2 area) const
{
    Vec2 size = area * (highAnchor - lowAnchor) + extent;
    if (!fitsWidth && !fitsHeight)
        return size;
    const WidgetParts parts(object());
    const auto content = [&](float width) {
        return parts.layout ? parts.layout->contentSize(width) : parts.text ? parts.text->sizeWithin(width) : Vec2{};
    };
    if (fitsWidth)
        size.x = content(parts.layout ? 0 : infinity).x;
    if (fitsHeight)
        size.y = content(size.x).y;
    return size;
}

Rect Widget::rect() const
{
    return Placement::refresh(object());
}

Rect Widget::screenRect() const
{
    const Rect local = rect();
    const Ref<Canvas> above = canvas();
    return screenBounds(object(), local, above ? &above->root() : nullptr).value_or(Rect{});
}

Ref<Canvas> Widget::canvas() const
{
    return object().getAbove<Canvas>();
}

} // namespace engine
