#pragma once

#include <epoxy/gl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

template <auto create, auto destroy>
class GlNames;

// Owns one OpenGL object. `create` and `destroy` are the addresses of its glGen and glDelete entry points.
template <auto create, auto destroy>
class GlObject {
public:
    GlObject() { (*create)(1, &name); }
    explicit GlObject(GlNames<create, destroy>& names) : name(names.take()) {}
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept
    {
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { (*destroy)(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

// Names for new objects, made many at a time. The library's own thread for the calls answers a request for names only
// once it has done all that was queued, which in the middle of a frame is most of its drawing.
template <auto create, auto destroy>
class GlNames {
public:
    GlNames() = default;
    GlNames(const GlNames&) = delete;
    GlNames& operator=(const GlNames&) = delete;
    ~GlNames() { (*destroy)(static_cast<GLsizei>(spare.size()), spare.data()); }

    GLuint take()
    {
        constexpr GLsizei batch = 64;
        if (spare.empty()) {
            spare.resize(batch);
            (*create)(batch, spare.data());
        }
        const GLuint name = spare.back();
        spare.pop_back();
        return name;
    }

private:
    std::vector<GLuint> spare;
};

using GlBuffer = GlObject<&glGenBuffers, &glDeleteBuffers>;
using GlFramebuffer = GlObject<&glGenFramebuffers, &glDeleteFramebuffers>;
using GlSampler = GlObject<&glGenSamplers, &glDeleteSamplers>;
using GlTexture = GlObject<&glGenTextures, &glDeleteTextures>;
using GlVertexArray = GlObject<&glGenVertexArrays, &glDeleteVertexArrays>;
using GlBufferNames = GlNames<&glGenBuffers, &glDeleteBuffers>;
using GlTextureNames = GlNames<&glGenTextures, &glDeleteTextures>;

// Where each sampler of the shaders reads from.
enum class TextureUnit { picture, shadowMap, glow, pictureDepth };

inline void bindTexture(TextureUnit unit, GLuint texture, GLuint sampler = 0)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(static_cast<GLuint>(unit), sampler);
}

template <class List>
void fillBuffer(GLenum target, GLuint buffer, const List& list, GLenum usage)
{
    // The library's own thread for the calls copies a short block into its queue, but waits for all queued before a
    // long one: a long list goes in short pieces into a buffer first made at its size.
    constexpr GLsizeiptr piece = 4096;
    const auto bytes = static_cast<GLsizeiptr>(list.size() * sizeof list[0]);
    glBindBuffer(target, buffer);
    if (bytes <= piece) {
        glBufferData(target, bytes, list.data(), usage);
        return;
    }
    glBufferData(target, bytes, nullptr, usage);
    const auto* from = reinterpret_cast<const char*>(list.data());
    for (GLsizeiptr at = 0; at < bytes; at += piece)
        glBufferSubData(target, at, std::min(piece, bytes - at), from + at);
}

inline void setCapability(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace engine
