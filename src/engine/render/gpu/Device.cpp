/*
 * Keeps the programs, the scene's uniform buffer and the small trial targets that painters share,
 * and counts what is drawn. A program is built when first asked for and found by its key
 * afterwards. Trial draws run a program ahead of the frame that needs it, as long as the time
 * given to `startTrials` lasts.
 */
#include "engine/render/gpu/Device.h"

#include "engine/core/Format.h"
#include "engine/render/gpu/SceneUniforms.h"

#include <array>
#include <chrono>

namespace engine {

// A software rasteriser fills pixels on its other threads only once it is flushed. Doing that early lets them work
// while this one goes on with the next triangles.
constexpr int trianglesPerFlush = 3000;

Device::Device() : software(contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe"))
{
    // Equal depths must pass: a background drawn at the very end of the depth range would
    // otherwise fail against a buffer cleared to that same value.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    setScene({});

    // The rasteriser compiles what builds a texture's smaller sizes the first time it is asked to, which would
    // otherwise stall the frame that first shows a picture of a size that it builds itself.
    const GlTexture first;
    bindTexture(TextureUnit::picture, first);
    const std::array<Color32, 15> pixels{};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 5, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    bindTexture(TextureUnit::picture, 0);
}

Program& Device::use(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches)
{
    Program& found = program(vertexFile, fragmentFile, switches, stats);
    found.use();
    return found;
}

Program& Device::prepare(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches)
{
    // Counted apart from `stats`, so that building ahead of time does not show up there as work of
    // the frame. The program is not made current; a caller that goes on to `fillTrial` calls `use`
    // on it first.
    RenderStats counts;
    Program& built = program(vertexFile, fragmentFile, switches, counts);
    prepared += counts.programsBuilt;
    return built;
}

Program& Device::program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches,
                         RenderStats& counts)
{
    // The vertex file is not part of the key, so a fragment file with the same switches must
    // always come with the same vertex file.
    const std::string key = std::string(fragmentFile).append(switches);
    auto found = programs.find(key);
    if (found == programs.end()) {
        const auto start = std::chrono::steady_clock::now();
        found = programs.try_emplace(key, vertexFile, fragmentFile, switches).first;
        ++counts.programsBuilt;
        counts.buildMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return found->second;
}

void Device::setScene(const SceneUniforms& scene)
{
    fillBuffer(GL_UNIFORM_BUFFER, sceneBuffer, std::span(&scene, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBuffer);
}

void Device::fill(bool onlyBackground)
{
    cover(onlyBackground);
    count(1);
}

const FrameBuffer& Device::trialTarget(FrameBuffer::Layout layout, int side)
{
    // Built only for a new pair of layout and side; later calls get the same target back.
    return trialTargets.try_emplace({layout, side}, side, side, layout).first->second;
}

void Device::startTrials(double milliseconds)
{
    trialsEnd = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double, std::milli>(milliseconds));
}

bool Device::mayTry() const
{
    return std::chrono::steady_clock::now() < trialsEnd;
}

void Device::fillTrial(FrameBuffer::Layout layout, bool onlyBackground)
{
    // The time is checked only before drawing, so a trial that has begun may run past the end.
    if (!mayTry())
        return;
    trialTarget(layout).target().bind();
    // Not `fill`, which would add the trial to the statistics and to the triangles awaiting a
    // flush. The trial target stays bound afterwards.
    cover(onlyBackground);
}

void Device::cover(bool onlyBackground)
{
    // With the test on, only pixels that nothing nearer has covered are filled. Depth writes,
    // blending and culling stay off afterwards, so whatever draws or clears depth next sets its
    // own state.
    setCapability(GL_DEPTH_TEST, onlyBackground);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    // One triangle, whose corners the vertex shader has to place itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Device::count(int triangles)
{
    stats.triangles += triangles;
    ++stats.drawCalls;
    uploads.drawing = true;

    unflushed += triangles;
    if (software && unflushed >= trianglesPerFlush) {
        // With 2900 waiting, a draw of 200 makes 3100 and flushes; counting then restarts from 0,
        // not from the 100 left over.
        unflushed = 0;
        glFlush();
    }
}

} // namespace engine
