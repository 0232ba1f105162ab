#pragma once

#include "engine/core/Color.h"
#include "engine/render/gpu/Gl.h"

#include <map>
#include <span>
#include <string>

namespace engine {

// A pair of files from content/shaders, compiled with some switches. Throws a ContentError when they are wrong.
class Program {
public:
    // `switches` is a list such as "LIT FOGGED LAMPS=2".
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(id); }

    // While it is in use. All its own uniforms are vec4; names must be string literals.
    void set(std::string_view uniform, Color value) { set(uniform, std::span(&value, 1)); }
    void set(std::string_view uniform, std::span<const Color> values);

private:
    GLuint id = 0;
    std::map<std::string_view, GLint> locations;
};

// Three numbers and a fourth, as a uniform.
constexpr Color packed(Vec3 v, float w = 0)
{
    return {v.x, v.y, v.z, w};
}

} // namespace engine
