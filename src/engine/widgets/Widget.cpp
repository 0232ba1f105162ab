/*
 * Gives widgets their public face: reading and changing anchors, pivot, position and size, and
 * measuring content. The placing itself is left to Placement, which reads this class's fields and
 * calls back into measure. Getters that depend on the pose refresh it first, and setters lay the
 * object out again after the change. Measurements are shared through a memo that exists while at
 * least one MeasureMemo lives.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/Text.h"

#include <bit>
#include <unordered_map>

namespace engine {

static const Registered<Widget, CanvasGroup> registered;

namespace {

struct MeasureKey {
    // Compared by address and never followed.
    const Widget* widget;
    // The bits of the float, so that equality and hash agree exactly. 0 and -0 are then two
    // entries, which costs a second measurement and no more.
    std::uint32_t width;
    std::uint32_t height;

    bool operator==(const MeasureKey&) const = default;
};

struct HashMeasureKey {
    std::size_t operator()(const MeasureKey& key) const
    {
        const std::size_t area = (std::size_t{key.width} << 32) | key.height;
        return std::hash<const Widget*>{}(key.widget) ^ (area * 0x9e3779b97f4a7c15ull);
    }
};

// Of the memo that lives, if one does.
std::unordered_map<MeasureKey, Vec2, HashMeasureKey>* measured = nullptr;
// How many memos are nested. Neither this nor the pointer is synchronised, so they belong to one
// thread.
int memos = 0;

MeasureKey keyOf(const Widget& widget, Vec2 area)
{
    return {&widget, std::bit_cast<std::uint32_t>(area.x), std::bit_cast<std::uint32_t>(area.y)};
}

} // namespace

Widget::MeasureMemo::MeasureMemo()
{
    static std::unordered_map<MeasureKey, Vec2, HashMeasureKey> kept;
    // The outermost memo starts afresh, and inner ones join it, so a refresh inside a layout pass
    // finds what was already measured. The map is static and is emptied here, at the start of the
    // next pass.
    if (memos++ == 0) {
        if (!kept.empty())
            kept.clear();
        measured = &kept;
    }
}

Widget::MeasureMemo::~MeasureMemo()
{
    if (--memos == 0)
        measured = nullptr;
}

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
    // No extent on top of anchors 0 and 1 means exactly the parent's size.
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
    // Takes in a pose set from outside while the old anchors still stand: under a new parent, the
    // offset is worked out from them.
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
    // Makes the present position count as layout's own. Otherwise a move made before this call
    // would be added to the offset just given.
    placedAt = object().localPosition().xy();
    // Neither the size nor the frame around the pivot changes, so nothing below needs laying out.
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
    // Anchors 0 and 1 in an area of 400 with extent -40 give 360; where the anchors meet, the
    // extent alone is left.
    Vec2 size = area * (highAnchor - lowAnchor) + extent;
    if (!fitsWidth && !fitsHeight)
        return size;
    if (measured)
        if (const auto known = measured->find(keyOf(*this, area)); known != measured->end())
            return known->second;
    const WidgetParts parts(object());
    const auto content = [&](float width) {
        // A layout comes before a text; with neither, the content is empty and the fitted side
        // becomes 0.
        return parts.layout ? parts.layout->contentSize(width) : parts.text ? parts.text->sizeWithin(width) : Vec2{};
    };
    // Width first, because the height of wrapped content depends on it. If the width does not fit
    // its content, the height is measured at the width from the anchors.
    if (fitsWidth)
        size.x = content(parts.layout ? 0 : infinity).x;
    if (fitsHeight)
        size.y = content(size.x).y;
    if (measured)
        measured->emplace(keyOf(*this, area), size);
    return size;
}

Rect Widget::rect() const
{
    return Placement::refresh(object());
}

Rect Widget::screenRect() const
{
    // Refreshes the placement, so the bounds below are taken from a current pose. If there are
    // none, the result is an empty rectangle.
    const Rect local = rect();
    const Ref<Canvas> above = canvas();
    return screenBounds(object(), local, above ? &above->root() : nullptr).value_or(Rect{});
}

Ref<Canvas> Widget::canvas() const
{
    return object().getAbove<Canvas>();
}

} // namespace engine
