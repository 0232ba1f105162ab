#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gpu/Gl.h"

#include <optional>

namespace engine {

// Where drawing goes: a frame buffer, or the window when `id` is 0.
struct DrawTarget {
    GLuint id = 0;
    int width = 1;
    int height = 1;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    void bind() const;
    // These work on the bound target.
    static void clearColor(Color color);
    static void clearDepth();
};

// Textures to draw into.
class FrameBuffer {
public:
    enum class Layout { color, colorAndDepth, shadowDepth };

    FrameBuffer(int width, int height, Layout layout);

    // What `slot` holds, made anew unless it has that size already.
    static FrameBuffer& sized(std::optional<FrameBuffer>& slot, int width, int height, Layout layout);

    const DrawTarget& target() const { return area; }
    GLuint color() const { return colorTexture; }
    GLuint depth() const { return depthTexture; }
    // Of `colorAndDepth`: sets the depth drawn so far aside, as `keptDepth`, and draws on with another depth texture.
    void keepDepth();
    GLuint keptDepth() const { return otherDepth ? *otherDepth : 0; }
    // Opaque.
    Picture read() const;

private:
    void attach(GLuint texture, GLenum attachment, GLenum format, GLint filter);

    GlFramebuffer buffer;
    GlTexture colorTexture;
    GlTexture depthTexture;
    // Made when first kept.
    std::optional<GlTexture> otherDepth;
    DrawTarget area;
};

} // namespace engine
