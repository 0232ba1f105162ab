#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Shares its widget's rectangle out among the active children. Each is then anchored in its slot as it would
// otherwise be in the parent, so anchors align it and its position nudges it.
class Layout : public Component {
public:
    // Where the children gather when they leave room over. `spread` puts that room between them.
    enum class Justify { start, center, end, spread };

    // To either side, and above and below.
    Vec2 padding;
    float spacing = 8;
    Justify justify = Justify::start;

    // One for each child of the object: its slot, or else the whole frame.
    std::vector<Rect> areas(Rect frame) const;
    // What the children need, with padding, when the widget is that wide.
    Vec2 contentSize(float width) const;

    static void describe(Type<Layout>& type);

protected:
    using Members = std::vector<const Widget*>;

    // The room before the first of `count` slots, and between two.
    std::pair<float, float> gaps(float spare, int count) const;

private:
    // From the top left of the room inside the padding, y down.
    virtual std::vector<Rect> slots(const Members& members, Vec2 room) const = 0;
    virtual Vec2 needs(const Members& members, float width) const = 0;

    void onCreate() override;
    const Widget* member(int child) const;
    Members members() const;
};

// Children one after the other. Those that stretch along the line share what the others leave.
class LineLayout : public Layout {
protected:
    using Axis = float Vec2::*;

    LineLayout(Axis main, Axis other) : along(main), across(other) {}

private:
    std::vector<Rect> slots(const Members& members, Vec2 room) const override;
    Vec2 needs(const Members& members, float width) const override;
    std::vector<float> lengths(const Members& members, Vec2 room) const;
    float total(const std::vector<float>& lengths) const;

    Axis along;
    Axis across;
};

// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(&Vec2::x, &Vec2::y) {}

    static void describe(Type<RowLayout>& type) { type.base<Layout>(); }
};

// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(&Vec2::y, &Vec2::x) {}

    static void describe(Type<ColumnLayout>& type) { type.base<Layout>(); }
};

// Equal cells, row by row from the top.
class GridLayout : public Layout {
public:
    // A width of 0 shares the whole width among the columns.
    Vec2 cell{64, 64};
    // 0: as many as fit.
    int columns = 0;

    static void describe(Type<GridLayout>& type);

private:
    std::vector<Rect> slots(const Members& members, Vec2 room) const override;
    Vec2 needs(const Members& members, float width) const override;
    int columnsIn(float width) const;
};

} // namespace engine
