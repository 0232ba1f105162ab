#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Picture.h"
#include "engine/render/gpu/FrameBuffer.h"
#include "engine/render/gpu/Patches.h"

#include <unordered_map>

namespace engine {

class Mesh;
class Texture;

// The smaller sizes of a picture down to one pixel, each half of the one before, as the software rasteriser builds
// them; none when a side has an odd length on the way that it might filter a little otherwise.
std::vector<Picture> smallerSizesOf(const Picture& picture);

// The graphics card's copies of meshes and textures. Each is made on first use, renewed when its source changes, and
// freed once it has gone unused for a while.
class Uploads {
public:
    struct MeshCopy {
        struct Surface {
            // In bytes.
            std::size_t start = 0;
            std::unique_ptr<Patches> patches;
        };

        GlBuffer vertices;
        GlBuffer indices;
        std::vector<Surface> surfaces;
        // Where each vertex of the mesh went in `vertices`, which then holds each distinct one once. Empty when they
        // are as in the mesh.
        std::vector<std::uint32_t> welded;
        int uploads = 0;
    };

    MeshCopy& of(const Mesh& mesh);
    // Its alpha is premultiplied. 0 for a render target that nothing has drawn into.
    GLuint of(const Texture& texture);
    // Stays for as long as the texture lives.
    FrameBuffer& targetFor(const Asset<Texture>& texture);
    // After a camera has drawn into the texture's frame buffer.
    void drewInto(const Texture& texture);
    // A software rasteriser that is asked to read a texture that it has drawn into waits until it has drawn all that
    // it was given so far, even what came after. The picture is read from a plain copy instead, made once it is
    // drawn: here, where the cameras' pictures have just been waited for, or else when it is first read.
    void copyTargets();

    void endFrame();
    // What this frame has sent so far.
    int sent = 0;
    double sendingMilliseconds = 0;
    double paintingMilliseconds = 0;
    // Frees whatever the next frame does not use.
    void expireAll();

private:
    template <class Copy>
    struct Cached {
        Copy copy;
        std::uint64_t revision = 0;
        int framesLeft = 0;
    };

    struct Target {
        std::weak_ptr<Texture> texture;
        std::optional<FrameBuffer> buffer;
        GlTexture copy;
        bool hasCopy = false;
        // Drawn into since it was last copied.
        bool fresh = false;
    };

    static void copy(Target& target);

    template <class Cache, class Source>
    auto& currentCopy(Cache& cache, const Source& source);

    std::unordered_map<const Mesh*, Cached<MeshCopy>> meshes;
    std::unordered_map<const Texture*, Cached<GlTexture>> textures;
    std::unordered_map<const Texture*, Target> targets;
};

} // namespace engine
