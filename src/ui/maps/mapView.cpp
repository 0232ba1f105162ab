#include "ui/maps/mapView.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Brush.h"
#include "ui/maps/mapMarker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const Registered<mapView> registered;

constexpr Rect wholeTexture{{0, 0}, {1, 1}};
constexpr int discSides = 32;
// The disc ends beneath the rim, which hides its corners.
constexpr float rimOverlap = 3;
constexpr float emblemShare = 0.6f;
// Canvas units between markers that are spread apart.
constexpr float markerGap = 3;
constexpr int spreadRounds = 32;
// A marker pushed aside that has to go round to another side of where it belongs turns at this rate, in radians a
// second; one whose side changes by less than `leapAngle` in a frame simply follows.
constexpr float swingRate = 16;
constexpr float leapAngle = 1.2f;
constexpr float unseenFor = 0.25f;

struct Placed {
    Vec2 at;
    float radius;
    // The middle stays put, and a pinned one gives way only to another pinned one. One that waits at the edge stays on
    // it, so that it still points the way.
    bool fixed;
    bool pinned;
    // Pinned beyond the edge, where it waits on the rim.
    bool onRim = false;
};

// Pushes apart, pair by pair, the ones that overlap, until none does or the rounds run out, bringing each back inside
// the edge (one that waits at the edge onto it) after every round, so that what meets at the rim slides apart along it.
// Those at one spot go apart in turns of the golden angle, so that the same crowd always spreads the same way.
template <typename Keep>
void spread(std::vector<Placed>& placed, const Keep& keep)
{
    for (int round = 0; round < spreadRounds; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                Placed& first = placed[i];
                Placed& second = placed[j];
                const bool firstStays = first.fixed || (first.pinned && !second.pinned);
                const bool secondStays = second.fixed || (second.pinned && !first.pinned);
                if (firstStays && secondStays)
                    continue;
                const Vec2 apart = second.at - first.at;
                const float length = apart.length();
                const float need = first.radius + second.radius + markerGap;
                if (length >= need - 0.01f)
                    continue;
                const float turn = 2.39996f * static_cast<float>(j);
                const Vec2 way = length > 0.01f ? apart / length : Vec2{std::cos(turn), std::sin(turn)};
                const float push = need - length;
                const float firstShare = firstStays ? 0 : secondStays ? 1 : 0.5f;
                first.at -= way * (push * firstShare);
                second.at += way * (push * (1 - firstShare));
                moved = true;
            }
        }
        if (!moved)
            return;
        for (Placed& one : placed)
            if (!one.fixed)
                one.at = keep(one.at, one.onRim);
    }
}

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
        .field("inset", &mapView::inset)
        .field("clearMiddle", &mapView::clearMiddle);
}

std::optional<Vec2> mapView::locate(Vec3 place, bool pinned, Rect rect) const
{
    const float unitsPerMetre = rect.size().y / (2 * camera->orthographicSize);
    const Vec2 away = camera->object().directionToLocal(place - camera->object().position()).xy() * unitsPerMetre;
    const float reach = reachOf(away, rect);
    if (reach > 1 && !pinned)
        return std::nullopt;
    return rect.center() + away / std::max(reach, 1.f);
}

// How far towards the edge, where a pinned marker waits, a point this far from the middle lies: 1 at the edge.
float mapView::reachOf(Vec2 away, Rect rect) const
{
    const Vec2 room = rect.size() / 2 - inset;
    const Vec2 share{std::abs(away.x) / room.x, std::abs(away.y) / room.y};
    return round ? share.length() : std::max(share.x, share.y);
}

std::vector<std::optional<Vec2>> mapView::placeMarkers(Rect rect) const
{
    const std::vector<Ref<mapMarker>>& markers = mapMarker::all();
    std::vector<std::optional<Vec2>> points;
    std::vector<Placed> placed;
    std::vector<std::size_t> owners;
    for (const Ref<mapMarker>& marker : markers) {
        points.push_back(camera ? locate(marker->object().position(), marker->pinned, rect) : std::nullopt);
        if (!points.back())
            continue;
        // Pinned ones point the way from the edge, so they keep their places there.
        const bool beyond = marker->pinned && reachOf(*points.back() - rect.center(), rect) > 0.999f;
        placed.push_back({*points.back(), marker->size.x * markerScale / 2, false, marker->pinned, beyond});
        owners.push_back(points.size() - 1);
    }
    if (clearMiddle > 0)
        placed.push_back({rect.center(), clearMiddle, true, false});
    // What the crowd pushes past the edge comes back to it rather than out of sight.
    const auto keep = [&](Vec2 at, bool onRim) {
        const Vec2 away = at - rect.center();
        const float reach = reachOf(away, rect);
        return rect.center() + away / (onRim && reach > 0 ? reach : std::max(reach, 1.f));
    };
    spread(placed, keep);
    for (std::size_t i = 0; i < owners.size(); ++i)
        points[owners[i]] = keep(placed[i].at, placed[i].onRim);
    return points;
}

std::vector<std::optional<Vec2>> mapView::shownMarkers(Rect rect) const
{
    std::vector<std::optional<Vec2>> points = placeMarkers(rect);
    const std::vector<Ref<mapMarker>>& markers = mapMarker::all();
    // As far round as the time since it was last painted allows. A map that has not been painted for a while, such as
    // the global one opened again, starts afresh.
    const float since = Time::realNow() - shovedAt;
    const float turn = since * swingRate;
    if (since > unseenFor)
        shoved.clear();
    shovedAt = Time::realNow();
    std::unordered_map<const mapMarker*, Shove> now;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!points[i])
            continue;
        const mapMarker* marker = markers[i].get();
        const Vec2 home = *locate(marker->object().position(), marker->pinned, rect);
        Shove shove{*points[i] - home};
        // The spread is found afresh in every frame, and keeps nearly all its pushes from one frame to the next; but
        // the middle, passing over a marker, sends it across in one frame. Then it goes round instead.
        const auto last = shoved.find(marker);
        if (last != shoved.end() && last->second.away.length() > 0.01f && shove.away.length() > 0.01f) {
            const float from = std::atan2(last->second.away.y, last->second.away.x);
            const float gap =
                std::remainder(std::atan2(shove.away.y, shove.away.x) - from, 2 * std::numbers::pi_v<float>);
            if (last->second.swinging || std::abs(gap) > leapAngle) {
                const float angle = from + std::clamp(gap, -turn, turn);
                shove = {Vec2{std::cos(angle), std::sin(angle)} * shove.away.length(), std::abs(gap) > turn};
            }
        }
        now[marker] = shove;
        points[i] = home + shove.away;
    }
    shoved = std::move(now);
    return points;
}

void mapView::paint(Brush& brush, Rect rect, Color shown) const
{
    if (!camera)
        return;
    if (camera->target)
        paintGround(brush, rect, shown);
    paintSprite(brush, sprite, rect.center(), rect.size(), Color::white.withAlpha(shown.a));
    const std::vector<std::optional<Vec2>> points = shownMarkers(rect);
    const std::vector<Ref<mapMarker>>& markers = mapMarker::all();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!points[i])
            continue;
        const mapMarker& marker = *markers[i];
        const Color color = marker.color.withAlpha(marker.color.a * shown.a);
        paintSprite(brush, marker.sprite, *points[i], marker.size * markerScale, color);
        paintSprite(brush, marker.emblem, *points[i], marker.size * (markerScale * emblemShare), color);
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
