#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Picture.h"

#include <functional>
#include <map>
#include <optional>

namespace engine {

// Whole pixels each way.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// A sprite, an icon or a camera's target. Content draws sprites as vector outlines or names a model to portray;
// `{target: [256, 256]}` makes a render texture, which keeps the last picture that a camera drew into it.
class Texture : public AssetBase {
public:
    static constexpr std::string_view folder = "textures";
    static Asset<Texture> fromContent(const Node& recipe);
    static Asset<Texture> fromPicture(Picture picture);
    static Asset<Texture> renderTarget(int width, int height);
    // The same recipe painted for showing at that many pixels a unit. Any other texture comes back as it is.
    static Asset<Texture> sharpened(const Asset<Texture>& texture, float density);

    Texture();

    // Its natural size in canvas units, which may be less than its pixels.
    Vec2 size() const { return naturalSize; }
    // The nine-slice margin in canvas units; 0 stretches the whole.
    float border() const { return margin; }
    bool isRenderTarget() const { return target; }

    // Painted on first use. A render target has a size here but no pixels.
    const Picture& picture() const;
    // Of `picture`, without painting it.
    int pixelCount() const { return painted.width * painted.height; }
    // Whether `picture` has its pixels without painting them now.
    bool isPainted() const { return !painter || !painted.pixels.empty(); }
    // Paints those of them that are not painted yet, several at once where they can be.
    static void paintAll(std::span<const Texture* const> textures);
    // What a camera last drew into this render target, opaque. Black without a display.
    static Picture readTarget(const Asset<Texture>& target);
    // The pixels that a camera draws into this render target now.
    static PixelSize drawnSize(const Asset<Texture>& target);
    // A render target that the interface shows is drawn at the pixels it covers there, at most its authored size:
    // the longer side rounded up to a multiple of 16 and the other in proportion, so that its picture keeps its shape.
    static PixelSize fittedTarget(PixelSize authored, Vec2 shown);
    // The interface shows this render target at that many pixels in this frame.
    void showAt(Vec2 pixels);
    // The most pixels that it was shown at since the last call, or none.
    Vec2 takeShown();
    // A render target whose picture is read back keeps its authored size from then on.
    void keepAuthoredSize() { keepsSize = true; }
    bool keepsAuthoredSize() const { return keepsSize; }
    // A block of pixels, counted from the bottom left.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Gives the pixels for changing, and tells the renderer.
    Picture& edit();
    // The same for changing only those within the area, so that the renderer may send just those.
    Picture& edit(Area area);
    // What the edits since that revision of this texture changed, all within one block; none when that is not known,
    // as after an edit of the whole. An empty area when nothing changed.
    std::optional<Area> changedSince(std::uint64_t revision) const;
    // Whether it has had edits of a part, and will most likely have more.
    bool isEditedInParts() const { return editedInParts; }
    // New after every edit, and never the same for two textures.
    std::uint64_t revision() const { return stamp; }

private:
    // Sets the size in pixels, but leaves painting for later.
    void setDensity(float density);

    Vec2 naturalSize;
    float margin = 0;
    // The most pixels a unit that the recipe is worth.
    float detail = 1;
    bool target = false;
    bool keepsSize = false;
    Vec2 shown;
    std::uint64_t stamp;
    // The latest edits of parts, each with the revision that it made, after `areasFrom`.
    std::vector<std::pair<std::uint64_t, Area>> areas;
    std::uint64_t areasFrom = 0;
    bool editedInParts = false;
    std::function<Picture(int width, int height)> painter;
    // A portrait draws a model, whose loading goes through the content on the engine's thread; shapes alone may be
    // painted on any thread.
    bool paintsAnywhere = false;
    mutable Picture painted;
    // By the pixels of the longer side.
    std::map<int, Asset<Texture>> repaints;
};

} // namespace engine
