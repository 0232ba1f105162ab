/*
 * Joins shader files into source text, builds a GL program from it and sends uniforms to that
 * program. In the constructor's steps an empty string means success, and whatever went wrong ends
 * up in one ContentError. Afterwards `set` needs the program in use and remembers the uniform
 * locations that it has looked up.
 */
#include "engine/render/gpu/Program.h"

#include "engine/content/Content.h"
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

using Message = std::array<char, 2048>;

std::string shaderText(std::string_view file)
{
    const std::string path = fmt::format("shaders/{}", file);
    const std::optional<std::string> text = Content::text(path);
    if (!text)
        throw ContentError(path + ": the file is missing");
    return "#line 1\n" + *text;
}

std::string sourceOf(std::string_view file, std::string_view switches)
{
    std::string source = "#version 300 es\n";
    // "FOGGED LAMPS=2" becomes "#define FOGGED" and "#define LAMPS 2". They stand after #version,
    // which has to come first, and before the shader text.
    for (std::string_view name : split(switches, ' '))
        if (!name.empty())
            source += fmt::format("#define {}\n", replaceAll(std::string(name), "=", " "));
    return source + shaderText("scene.glsl") + shaderText(file);
}

// Gives what is wrong with it, if anything.
std::string attachShader(GLuint program, GLenum stage, std::string_view file, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = 0;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, countOf(message), nullptr, message.data());
    // An attached shader is merely marked here and lives until its program is deleted.
    glDeleteShader(shader);
    return compiled ? "" : fmt::format("shaders/{}: {}", file, message.data());
}

std::string link(GLuint program, std::string_view file)
{
    GLint linked = 0;
    Message message{};
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, countOf(message), nullptr, message.data());
    return linked ? "" : fmt::format("shaders/{}: {}", file, message.data());
}

} // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches)
{
    const std::string vertexSource = sourceOf(vertexFile, switches);
    const std::string fragmentSource = sourceOf(fragmentFile, switches);
    id = glCreateProgram();
    std::string problem = attachShader(id, GL_VERTEX_SHADER, vertexFile, vertexSource);
    problem += attachShader(id, GL_FRAGMENT_SHADER, fragmentFile, fragmentSource);
    if (problem.empty())
        problem = link(id, fragmentFile);
    // A constructor that throws gets no destructor call, so the program has to be freed here.
    if (!problem.empty()) {
        glDeleteProgram(id);
        throw ContentError(problem);
    }

    // glUniform1i writes to the program in use. A name that the program lacks gives location -1,
    // which GL ignores.
    use();
    glUniform1i(glGetUniformLocation(id, "picture"), static_cast<GLint>(TextureUnit::picture));
    glUniform1i(glGetUniformLocation(id, "shadowMap"), static_cast<GLint>(TextureUnit::shadowMap));
    glUniform1i(glGetUniformLocation(id, "glow"), static_cast<GLint>(TextureUnit::glow));
    glUniform1i(glGetUniformLocation(id, "pictureDepth"), static_cast<GLint>(TextureUnit::pictureDepth));
}

Program::~Program()
{
    glDeleteProgram(id);
}

void Program::set(std::string_view uniform, std::span<const Color> values)
{
    // The key refers to the caller's characters without copying them. A missing uniform's -1 is
    // remembered as well, so it is looked up once.
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew)
        entry->second = glGetUniformLocation(id, uniform.data());
    // `values` must not be empty when the uniform exists, since its first element is read.
    if (entry->second >= 0)
        glUniform4fv(entry->second, countOf(values), &values.front().r);
}

} // namespace engine
