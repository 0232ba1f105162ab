#include "ui/maps/mapView.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Brush.h"
#include "ui/maps/mapMarker.h"

namespace {

const Registered<mapView> registered;

constexpr Rect wholeTexture{{0, 0}, {1, 1}};
constexpr int discSides = 32;
// The disc ends beneath the rim, which hides its corners.
constexpr float rimOverlap = 3;
constexpr float emblemShare = 0.6f;

void paintSprite(Brush& brush, const Asset<Texture>& sprite, Vec2 center, Vec2 size, Color color)
{
    if (sprite)
        brush.paint(Texture::sharpened(sprite, brush.density * size.x / sprite->size().x),
                    {center - size / 2, center + size / 2}, wholeTexture, color);
}

} // namespace

void mapView::describe(Type<mapView>& type)
{
    type.base<Image>()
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
    paintSprite(brush, sprite, rect.center(), rect.size(), Color::white.withAlpha(shown.a));
    for (const Ref<mapMarker>& marker : mapMarker::all()) {
        const std::optional<Vec2> point = locate(marker->object().position(), marker->pinned, rect);
        if (!point)
            continue;
        const Color color = marker->color.withAlpha(marker->color.a * shown.a);
        paintSprite(brush, marker->sprite, *point, marker->size * markerScale, color);
        paintSprite(brush, marker->emblem, *point, marker->size * (markerScale * emblemShare), color);
    }
}

void mapView::paintGround(Brush& brush, Rect rect, Color shown) const
{
    for (int side = 0; round && side < discSides; ++side) {
        const float angle = 2 * pi * side / discSides;
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        brush.cuts.push_back({rect.center() + outward * (rect.size().y / 2 - rimOverlap), -outward});
    }
    brush.paint(camera->target, rect, wholeTexture, shown);
    brush.cuts.clear();
}
