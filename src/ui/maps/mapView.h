#pragma once

#include "engine/widgets/Graphic.h"
#include "game.h"

#include <unordered_map>

class mapMarker;

// Shows a map: the picture that its overhead camera draws into a texture, if it does, then its sprite as a
// rim, and the markers on top. Its widget stands for the camera's whole view.
class mapView : public Image {
public:
    Ref<Camera> camera;
    // A disc instead of the whole rectangle.
    bool round = false;
    float markerScale = 1;
    // How far inside the edge a pinned marker waits.
    Vec2 inset;
    // The radius of the mark of the player in the middle, which markers keep clear of.
    float clearMiddle = 0;

    // Where a place in the world shows in that rectangle. None when it lies beyond the edge and is not pinned.
    std::optional<Vec2> locate(Vec3 place, bool pinned, Rect rect) const;
    // Where each of the markers, in the order of `mapMarker::all()`, is painted: at its place, unless it would lie over
    // another marker or the middle, when the crowd is spread apart just enough for each to be read. None for a marker
    // that is not shown.
    std::vector<std::optional<Vec2>> placeMarkers(Rect rect) const;
    // Where each of them is painted in this frame: its place from `placeMarkers`, except that one which the crowd or
    // the middle has just sent to the other side of where it belongs swings round there over a few frames.
    std::vector<std::optional<Vec2>> shownMarkers(Rect rect) const;

    void paint(Brush& brush, Rect rect, Color shown) const override;

    static void describe(Type<mapView>& type);

private:
    float reachOf(Vec2 away, Rect rect) const;

    // How far each marker was last painted from where it belongs, whether it is on its way round, and when.
    struct Shove {
        Vec2 away;
        bool swinging = false;
    };
    mutable std::unordered_map<const mapMarker*, Shove> shoved;
    mutable float shovedAt = -1;
    void paintGround(Brush& brush, Rect rect, Color shown) const;
};
