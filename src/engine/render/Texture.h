#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Picture.h"

namespace engine {

// A sprite, an icon or a camera's target. Content draws sprites as vector outlines or names a model to portray;
// `{target: [256, 256]}` makes a render texture, which keeps the last picture that a camera drew into it.
class Texture : public AssetBase {
public:
    static constexpr std::string_view folder = "textures";
    static Asset<Texture> fromContent(const Node& recipe);
    static Asset<Texture> fromPicture(Picture picture);
    static Asset<Texture> renderTarget(int width, int height);

    // Its natural size in canvas units, which may be less than its pixels.
    Vec2 size() const;
    // The nine-slice margin in canvas units; 0 stretches the whole.
    float border() const;
    bool isRenderTarget() const;

    // Painted on first use. A render target has a size here but no pixels.
    const Picture& picture() const;
    // Gives the pixels for changing, and tells the renderer.
    Picture& edit();
    // New after every edit, and never the same for two textures.
    std::uint64_t revision() const;
};

} // namespace engine
