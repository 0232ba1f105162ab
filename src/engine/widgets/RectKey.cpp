/*
 * Turns the `rect:` key of a scene description into the fields of a widget, adding the widget if
 * the object has none. A value that is no map is read as an anchor alone. The keys are read in a
 * fixed order, whatever their order in the text: anchor, pivot, lengths, margin, position. Each
 * step may overwrite or build on what the ones before it left in the widget.
 */
#include "engine/scene/ObjectKey.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Reads the `rect:` key of an object into its widget. What the key leaves out stays as a template had it.
class RectKey {
public:
    static void apply(SceneObject& object, const Node& value, Reader&)
    {
        RectKey key(object.get<Widget>() ? *object.get<Widget>() : object.add<Widget>());
        if (value.isMap())
            key.read(value);
        else
            key.readAnchor(value);
    }

private:
    // clang-format off
    enum class Anchor {
        // The order is used as a number: four to a row, with the row setting the vertical anchors
        // and the column the horizontal ones.
        topLeft, top, topRight, topEdge,
        left, center, right, wide,
        bottomLeft, bottom, bottomRight, bottomEdge,
        leftEdge, tall, rightEdge, fill
    };
    // clang-format on

    using Axis = float Vec2::*;

    explicit RectKey(Widget& target) : widget(target) {}

    bool stretches(Axis axis) const { return widget.lowAnchor.*axis != widget.highAnchor.*axis; }
    bool& fits(Axis axis) { return axis == &Vec2::x ? widget.fitsWidth : widget.fitsHeight; }

    void read(const Node& rect)
    {
        rect.allowKeys({"anchor", "pivot", "at", "size", "width", "height", "margin", "grow", "floats", "clips"});
        if (rect["anchor"])
            readAnchor(rect["anchor"]);
        // After the anchor, which sets a pivot of its own.
        widget.pivotPoint = rect.get("pivot", widget.pivotPoint);

        const auto size = rect["size"].items();
        if (size.size() > 2)
            rect["size"].fail("expected [width, height]");
        // A list with one item serves both axes, as its front is also its back. Without a list,
        // `width` and `height` are read.
        readLength(&Vec2::x, size.empty() ? rect["width"] : size.front(), rect.has("anchor"));
        readLength(&Vec2::y, size.empty() ? rect["height"] : size.back(), rect.has("anchor"));

        // After the lengths, since a margin changes the extent just where the anchors still
        // stretch.
        if (rect["margin"])
            readMargin(rect["margin"]);
        if (rect["at"])
            widget.offset = rect["at"].as<Vec2>() + (rect["margin"] ? widget.offset : Vec2{});
        widget.grow = rect.get("grow", widget.grow);
        widget.floats = rect.get("floats", widget.floats);
        widget.clips = rect.get("clips", widget.clips);
    }

    void readAnchor(const Node& anchor)
    {
        // What stretched has no length of its own, so it takes that of its content until it is given one.
        for (const Axis axis : {&Vec2::x, &Vec2::y}) {
            // Judged by the old anchors, before they are overwritten below. An axis that stretches
            // neither before nor after keeps its length.
            if (stretches(axis)) {
                widget.extent.*axis = 0;
                fits(axis) = true;
            }
        }

        const auto items = anchor.items();
        if (!anchor.isList()) {
            // The names form a table whose last row and column stretch.
            constexpr Vec2 spans[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
            const int index = static_cast<int>(anchor.as<Anchor>());
            const Vec2 across = spans[index % 4];
            const Vec2 down = spans[index / 4];
            // Rows count from the top but y points up, hence the flip. topEdge is 3, row 0 and
            // column 3: low (0, 1), high (1, 1).
            widget.lowAnchor = {across.x, 1 - down.y};
            widget.highAnchor = {across.y, 1 - down.x};
        } else if (items.size() == 4) {
            widget.lowAnchor = {items[0].as<float>(), items[1].as<float>()};
            widget.highAnchor = {items[2].as<float>(), items[3].as<float>()};
        } else {
            widget.lowAnchor = widget.highAnchor = anchor.as<Vec2>();
        }

        // Named anchors pull the pivot along: topLeft gives (0, 1), fill gives (0.5, 0.5).
        widget.pivotPoint = anchor.isList() ? Vec2{0.5f, 0.5f} : (widget.lowAnchor + widget.highAnchor) / 2;
        widget.offset = {};
        for (const Axis axis : {&Vec2::x, &Vec2::y}) {
            if (stretches(axis)) {
                widget.extent.*axis = 0;
                fits(axis) = false;
            }
        }
    }

    void readLength(Axis axis, const Node& length, bool anchorGiven)
    {
        if (!length)
            return;
        const bool fills = length.text() == "fill";
        if (fills) {
            widget.lowAnchor.*axis = widget.offset.*axis = 0;
            widget.highAnchor.*axis = 1;
        } else if (stretches(axis)) {
            if (anchorGiven)
                length.fail("this anchor stretches that way: give only `width` or `height`, and a `margin`");
            // A stretch that came from a template gives way to a length: anchors 0 and 1 with
            // pivot 0.5 and a width of 200 become 0.5 and 0.5 with extent 200.
            widget.lowAnchor.*axis = widget.highAnchor.*axis = widget.pivotPoint.*axis;
        }
        // A number or `fill` also switches off fitting that was set earlier.
        fits(axis) = length.text() == "fit";
        widget.extent.*axis = fills || fits(axis) ? 0 : length.as<float>();
    }

    void readMargin(const Node& margin)
    {
        const auto items = margin.items();
        const bool allSides = items.size() == 4;
        // Four values run left, top, right, bottom. Two are the horizontal and vertical margin,
        // the same on opposite sides.
        const Vec2 low = allSides ? Vec2{items[0].as<float>(), items[3].as<float>()} : margin.as<Vec2>();
        const Vec2 high = allSides ? Vec2{items[2].as<float>(), items[1].as<float>()} : low;
        // Left 10 and right 30 with pivot 0.5 give offset -10 and, if stretched, extent -40. In an
        // area from 0 to 400 that is 360 wide around 190, so from 10 to 370.
        widget.offset = low - (low + high) * widget.pivotPoint;
        for (const Axis axis : {&Vec2::x, &Vec2::y})
            if (stretches(axis))
                widget.extent.*axis = -(low.*axis + high.*axis);
    }

    Widget& widget;
};

static const ObjectKey rectKey("rect", ObjectKey::When::beforeChildren, RectKey::apply);

} // namespace engine
