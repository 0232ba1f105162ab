#include "ui/maps/mapView.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Brush.h"
#include "ui/maps/mapMarker.h"

namespace {

const Registered<mapView> registered;

constexpr Rect wholeTexture{{0, 0}, {1, 1}};
constexpr int discSides = 32;

} // namespace

void mapView::describe(Type<mapView>& type)
{
    type.base<Graphic>()
        .field("camera", &mapView::camera)
        .field("round", &mapView::round)
        .field("markerScale", &mapView::markerScale)
        .field("inset", &mapView::inset);
}

std::optional<Vec2> mapView::locate(Vec3 place, bool pinned, Rect rect) const
{
    const float unitsPerMetre = rect.size().y / (2 * camera->orthographicSize);
    const Vec2 away = camera->object().directionToLocal(place - camera->object().position()).xy() * unitsPerMetre;
    const Vec2 room = rect.size() / 2 - inset;
    const Vec2 share{std::abs(away.x) / room.x, std::abs(away.y) / room.y};
    const float reach = round ? share.length() : std::max(share.x, share.y);
    if (reach > 1 && !pinned)
        return std::nullopt;
    return rect.center() + away / std::max(reach, 1.f);
}

void mapView::paint(Brush& brush, Rect rect, Color shown) const
{
    if (!camera)
        return;
    if (camera->target)
        paintGround(brush, rect, shown);
    for (const Ref<mapMarker>& marker : mapMarker::all()) {
        const std::optional<Vec2> point = locate(marker->object().position(), marker->pinned, rect);
        if (!point || !marker->sprite)
            continue;
        const Vec2 half = marker->size * (markerScale / 2);
        const float density = brush.density * 2 * half.x / marker->sprite->size().x;
        brush.paint(Texture::sharpened(marker->sprite, density), {*point - half, *point + half}, wholeTexture,
                    marker->color.withAlpha(marker->color.a * shown.a));
    }
}

void mapView::paintGround(Brush& brush, Rect rect, Color shown) const
{
    for (int side = 0; round && side < discSides; ++side) {
        const float angle = 2 * pi * side / discSides;
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        brush.cuts.push_back({rect.center() + outward * (rect.size().y / 2), -outward});
    }
    brush.paint(camera->target, rect, wholeTexture, shown);
    brush.cuts.clear();
}
