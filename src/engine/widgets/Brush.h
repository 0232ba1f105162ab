#pragma once

#include "engine/widgets/Batches.h"

namespace engine {

struct PageItem;

// Paints one object's rectangles, given in its own space, into a page's batches.
class Brush {
public:
    // Keeps the side of a line that `inward` points to.
    struct Cut {
        Vec2 point;
        Vec2 inward;
    };

    // `pixelsPerUnit` is how large the object's units appear. A crisp brush lies square on the screen's pixels.
    Brush(Batches& target, const Mat4& pose, float pixelsPerUnit, bool onPixels, std::optional<Rect> pageClip = {});
    ~Brush();
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    const float density;
    const bool crisp;
    // Apply to what is painted from now on.
    std::vector<Cut> cuts;

    // In pixels from the screen's corner, and back. Only for a crisp brush.
    Vec2 toPixels(Vec2 point) const { return toPage.point(toVec3(point)).xy(); }
    Vec2 fromPixels(Vec2 pixel) const;
    // Moves the edges of a crisp brush's rectangle onto pixel borders; a thin line keeps one pixel.
    Rect snapped(Rect rect) const;

    void paint(const Asset<Texture>& texture, Rect rect, Rect uv, Color color);

private:
    void flush();

    Batches& batches;
    Mat4 toPage;
    std::optional<Rect> clip;
    Asset<Texture> current;
    std::vector<Vertex> triangles;
    std::vector<Vertex> polygon;
};

// Paints items of one canvas or of all screen canvases. `pageDensity` is the pixels for each unit of their page.
void paintPage(std::span<const PageItem> items, float pageDensity, Batches& batches);

} // namespace engine
