/*
 * Turns a widget's frame into one rectangle per child. areas() collects the members, lets slots()
 * of the concrete layout place them with y down from the padded top left corner, and converts the
 * result to the frame's y-up space. contentSize() asks needs() for the opposite: the size that the
 * members want at a given width. Nothing is cached, so both follow the children as they are now.
 */
#include "engine/widgets/Layout.h"

#include <numeric>

namespace engine {

static const Registered<RowLayout, ColumnLayout, GridLayout> registered;

void Layout::describe(Type<Layout>& type)
{
    type.field("padding", &Layout::padding).field("spacing", &Layout::spacing).field("justify", &Layout::justify);
}

void GridLayout::describe(Type<GridLayout>& type)
{
    type.base<Layout>().field("cell", &GridLayout::cell).field("columns", &GridLayout::columns);
}

void Layout::onCreate()
{
    Widget::of(object());
}

// Null for a child that takes no slot: one that is switched off, has no widget or floats.
const Widget* Layout::member(int child) const
{
    const SceneObject& candidate = object().child(child);
    const Widget* widget = candidate.isActiveSelf() ? candidate.get<Widget>().get() : nullptr;
    return widget && !widget->floats ? widget : nullptr;
}

Layout::Members Layout::members() const
{
    Members found;
    for (int i = 0; i < object().childCount(); ++i)
        if (const Widget* widget = member(i))
            found.push_back(widget);
    return found;
}

std::vector<Rect> Layout::areas(Rect frame) const
{
    const Members arranged = members();
    const std::vector<Rect> places = slots(arranged, frame.size() - padding * 2);
    const Vec2 corner{frame.min.x + padding.x, frame.max.y - padding.y};
    std::vector<Rect> result(object().childCount(), frame);
    // Members keep the order of the children, so one pass pairs them up, and `next` moves on only
    // at a match. Other children keep the whole frame.
    for (int child = 0, next = 0; next < countOf(arranged); ++child) {
        if (&object().child(child) != &arranged[next]->object())
            continue;
        const auto [low, high] = places[next++];
        // With the corner at y 100, a slot from 0 to 20 down becomes 80 to 100 up. The slot's high
        // y gives the lower edge.
        result[child] = {corner + Vec2{low.x, -high.y}, corner + Vec2{high.x, -low.y}};
    }
    return result;
}

Vec2 Layout::contentSize(float width) const
{
    return needs(members(), width - padding.x * 2) + padding * 2;
}

std::pair<float, float> Layout::gaps(float spare, int count) const
{
    // `spare` already leaves out the normal spacing. With 30 spare, 3 slots and a spacing of 8,
    // each gap is 8 + 30 / 2 = 23. A single slot divides by 1 and stays at the start.
    if (justify == Justify::spread)
        return {0.f, spacing + std::max(spare, 0.f) / std::max(count - 1, 1)};
    // A negative spare is kept here: centered children stick out equally at both ends, and with
    // `end` they stick out at the start.
    return {justify == Justify::start ? 0 : justify == Justify::center ? spare / 2 : spare, spacing};
}

float LineLayout::total(const std::vector<float>& lengths) const
{
    return std::accumulate(lengths.begin(), lengths.end(), spacing * std::max(countOf(lengths) - 1, 0));
}

std::vector<float> LineLayout::lengths(const Members& members, Vec2 room) const
{
    const auto weight = [&](const Widget* widget) {
        // Only a widget whose anchors differ along the line stretches, and `grow` is its share.
        return widget->anchorMin().*along != widget->anchorMax().*along ? std::max(widget->grow, 0.f) : 0;
    };
    Vec2 flattened = room;
    flattened.*along = 0;

    std::vector<float> result;
    float weights = 0;
    for (const Widget* widget : members) {
        result.push_back(std::max(widget->measure(flattened).*along, 0.f));
        weights += weight(widget);
    }
    // With 200 of room, lengths 40 and 60 and a spacing of 8, 92 is spare. Grow values of 1 and 3
    // split it into 23 and 69, giving 63 and 129. When room is short nothing shrinks.
    const float spare = std::max(room.*along - total(result), 0.f);
    for (std::size_t i = 0; weights > 0 && i < members.size(); ++i)
        result[i] += spare * weight(members[i]) / weights;
    return result;
}

std::vector<Rect> LineLayout::slots(const Members& members, Vec2 room) const
{
    const std::vector<float> sizes = lengths(members, room);
    auto [position, between] = gaps(room.*along - total(sizes), countOf(sizes));
    std::vector<Rect> result;
    for (const float length : sizes) {
        // Begins as the whole room, so across the line each slot keeps the full extent.
        Rect& slot = result.emplace_back(Rect{{}, room});
        slot.min.*along = position;
        slot.max.*along = position + length;
        position += length + between;
    }
    return result;
}

Vec2 LineLayout::needs(const Members& members, float width) const
{
    Vec2 room{width, 0};
    const std::vector<float> sizes = lengths(members, room);
    Vec2 size;
    size.*along = total(sizes);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Measures each member again at the length it will get, since its size across may depend
        // on that, as with wrapped text.
        room.*along = sizes[i];
        size.*across = std::max(size.*across, members[i]->measure(room).*across);
    }
    return size;
}

int GridLayout::columnsIn(float width) const
{
    // The last column needs no gap after it, hence the extra spacing: (280 + 8) / (64 + 8) gives 4
    // columns.
    const int fitting = cell.x > 0 ? floorToInt((width + spacing) / (cell.x + spacing)) : 1;
    return columns > 0 ? columns : std::max(fitting, 1);
}

std::vector<Rect> GridLayout::slots(const Members& members, Vec2 room) const
{
    const int count = columnsIn(room.x);
    const float width = room.x - spacing * (count - 1);
    const Vec2 size{cell.x > 0 ? cell.x : width / count, cell.y};
    const auto [first, between] = gaps(width - size.x * count, count);
    std::vector<Rect> result;
    for (int i = 0; i < countOf(members); ++i) {
        // For i = 5 in 4 columns of 64 by 64 cells, 8 apart and starting at 0, this is column 1,
        // row 1, so the corner is (72, 72).
        const Vec2 corner{first + i % count * (size.x + between), i / count * (size.y + spacing)};
        result.push_back({corner, corner + size});
    }
    return result;
}

Vec2 GridLayout::needs(const Members& members, float width) const
{
    const int count = columnsIn(width);
    // Rounds up: 9 members in 4 columns make 3 rows. Without members the height below would be
    // minus one spacing, so it is held at 0.
    const int rows = (countOf(members) + count - 1) / count;
    return {count * (cell.x + spacing) - spacing, std::max(rows * (cell.y + spacing) - spacing, 0.f)};
}

} // namespace engine
