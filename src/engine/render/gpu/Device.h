#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Uploads.h"

#include <chrono>

namespace engine {

struct SceneUniforms;

// What all passes share on the graphics card.
class Device {
public:
    Device();

    // Compiles it on first use.
    Program& use(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches = {});
    // Compiles it now, while a scene loads, so that no frame waits for it later. Counts in `prepared`.
    Program& prepare(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches = {});
    void setScene(const SceneUniforms& scene);
    // Runs the program in use over the whole target, or only where no depth has been written.
    void fill(bool onlyBackground = false);
    // A small picture of that layout that nobody sees. A software rasteriser compiles code of its own for each program
    // and state that it first draws with, and for the kinds of picture drawn into and read, whatever their size; a
    // draw into one of these, while a scene loads, spares the frame that first draws so. Sides of 3 stand for those
    // that are not powers of two.
    const FrameBuffer& trialTarget(FrameBuffer::Layout layout, int side = 1);
    // As `fill`, into a trial target, counting in no figure.
    void fillTrial(FrameBuffer::Layout layout, bool onlyBackground = false);
    // Trial draws stop once this much time has gone on them from here, so that a load stays short on a busy machine;
    // what they leave out is compiled when first drawn.
    void startTrials(double milliseconds);
    bool mayTry() const;
    // After each draw call.
    void count(int triangles);

    Uploads uploads;
    RenderStats stats;
    // The programs that `prepare` built.
    int prepared = 0;

private:
    Program& program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view switches,
                     RenderStats& counts);

    void cover(bool onlyBackground);

    std::map<std::string, Program> programs;
    std::map<std::pair<FrameBuffer::Layout, int>, FrameBuffer> trialTargets;
    std::chrono::steady_clock::time_point trialsEnd;
    GlBuffer sceneBuffer;
    GlVertexArray noVertices;
    bool software;
    int unflushed = 0;
};

} // namespace engine
