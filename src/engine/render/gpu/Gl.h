#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace engine {

// Owns one OpenGL object. `create` and `destroy` are the addresses of its glGen and glDelete entry points.
template <auto create, auto destroy>
class GlObject {
public:
    GlObject() { (*create)(1, &name); }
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

using GlBuffer = GlObject<&glGenBuffers, &glDeleteBuffers>;
using GlFramebuffer = GlObject<&glGenFramebuffers, &glDeleteFramebuffers>;
using GlSampler = GlObject<&glGenSamplers, &glDeleteSamplers>;
using GlTexture = GlObject<&glGenTextures, &glDeleteTextures>;
using GlVertexArray = GlObject<&glGenVertexArrays, &glDeleteVertexArrays>;

// Where each sampler of the shaders reads from.
enum class TextureUnit { picture, shadowMap, glow };

inline void bindTexture(TextureUnit unit, GLuint texture, GLuint sampler = 0)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(static_cast<GLuint>(unit), sampler);
}

template <class List>
void fillBuffer(GLenum target, GLuint buffer, const List& list, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof list[0]), list.data(), usage);
}

inline void setCapability(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace engine
