/*
 * Makes the textures that the renderer draws into, binds and clears them, and reads their pixels
 * back. A frame buffer takes its size and layout once, so a change of size means a new object,
 * which sized() makes in the caller's slot. The clear calls act on whatever target was bound last,
 * so bind() comes first.
 */
#include "engine/render/gpu/FrameBuffer.h"

namespace engine {
namespace {

constexpr GLenum sceneDepthFormat = GL_DEPTH_COMPONENT24;

} // namespace

void DrawTarget::bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, width, height);
}

void DrawTarget::clearColor(Color color)
{
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawTarget::clearDepth()
{
    // glClear leaves depth alone while the depth mask is off, and drawing see-through items turns
    // it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

FrameBuffer::FrameBuffer(int width, int height, Layout layout) : area{buffer, std::max(width, 1), std::max(height, 1)}
{
    area.bind();
    if (layout == Layout::shadowDepth) {
        attach(depthTexture, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        attach(colorTexture, GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_LINEAR);
        DrawTarget::clearColor(Color::clear);
    }
    if (layout == Layout::colorAndDepth)
        attach(depthTexture, GL_DEPTH_ATTACHMENT, sceneDepthFormat, GL_NEAREST);
    bindTexture(TextureUnit::picture, 0);
}

// Swapping textures costs no copy, and only a buffer whose depth is kept ever has a second.
void FrameBuffer::keepDepth()
{
    area.bind();
    if (otherDepth) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *otherDepth, 0);
    } else {
        attach(otherDepth.emplace(), GL_DEPTH_ATTACHMENT, sceneDepthFormat, GL_NEAREST);
        bindTexture(TextureUnit::picture, 0);
    }
    // From here depthTexture is the one attached and otherDepth the one just drawn, which
    // keptDepth() gives out.
    std::swap(depthTexture, *otherDepth);
}

FrameBuffer& FrameBuffer::sized(std::optional<FrameBuffer>& slot, int width, int height, Layout layout)
{
    // Compared with the sizes as the constructor raises them, or a request for 0 would rebuild the
    // buffer at each call. The layout is not compared, so a slot has to be asked for with the same
    // one each time.
    if (!slot || slot->area.width != std::max(width, 1) || slot->area.height != std::max(height, 1))
        slot.emplace(width, height, layout);
    return *slot;
}

void FrameBuffer::attach(GLuint texture, GLenum attachment, GLenum format, GLint filter)
{
    bindTexture(TextureUnit::picture, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, area.width, area.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

Picture FrameBuffer::read() const
{
    Picture picture{area.width, area.height};
    picture.pixels.resize(static_cast<std::size_t>(area.width * area.height));
    area.bind();
    glReadPixels(0, 0, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (Color32& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

} // namespace engine
