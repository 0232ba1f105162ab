#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/FrameBuffer.h"
#include "engine/render/gpu/Patches.h"

#include <span>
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

    struct TextureCopy {
        GlTexture texture;
        // Of a texture that is edited in parts: each size as it was sent, for sending only what an edit changed.
        // Let go once it has not changed for a while, as a full glyph page will not.
        std::vector<Picture> sizes;
        int framesUnchanged = 0;
    };

    MeshCopy& of(const Mesh& mesh);
    // Its alpha is premultiplied. 0 for a render target that nothing has drawn into.
    GLuint of(const Texture& texture);
    // Stays for as long as the texture lives. Its size is the texture's authored one, or what `fitTargets` gave it.
    FrameBuffer& targetFor(const Asset<Texture>& texture);
    // Before the cameras draw into their targets: sizes those that the interface showed in this frame, and that are
    // `drawn` in it, to the pixels they covered, `scale` times over when the frame is drawn larger than the window.
    // While the window keeps its size a target only grows, so that a box that grows or shrinks on the way in or out
    // does not remake it in every frame; once the window is resized, or a frame is drawn at another scale, the next
    // showing sets its size anew. A remade target is empty until its camera draws.
    void fitTargets(PixelSize window, float scale, std::span<const Texture* const> drawn);
    // Of the texture's frame buffer; its authored size before it has one.
    PixelSize sizeOf(const Texture& texture) const;
    // After a camera has drawn into the texture's frame buffer.
    void drewInto(const Texture& texture);
    // A software rasteriser that is asked to read a texture that it has drawn into waits until it has drawn all that
    // it was given so far, even what came after. The picture is read from a plain copy instead, made once it is
    // drawn: here, where the cameras' pictures have just been waited for, or else when it is first read. Only those
    // read in this frame or the one before are copied here; the overlay reads after this point.
    void copyTargets();

    void endFrame();
    // What this frame has sent so far.
    int sent = 0;
    int targetsCopied = 0;
    std::size_t sentBytes = 0;
    double sendingMilliseconds = 0;
    double paintingMilliseconds = 0;
    // Whether this frame has drawn anything yet.
    bool drawing = false;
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
        // Only while something reads the picture.
        std::optional<GlTexture> copy;
        // Drawn into since it was last copied.
        bool fresh = false;
        // Sized to where the interface shows it since the window last changed size.
        bool fitted = false;
        // The frame that last read it; 0 for none.
        std::uint64_t lastRead = 0;
    };

    void copy(Target& target);
    static void resize(Target& target, PixelSize size);
    PixelSize sizeFor(Target& target, Texture& texture);

    template <class Cache, class Source>
    auto& currentCopy(Cache& cache, const Source& source);
    MeshCopy newCopy(const Mesh& mesh);
    TextureCopy newCopy(const Texture& texture);

    // Only the names not yet taken: each copy deletes its own when it goes.
    GlBufferNames bufferNames;
    GlTextureNames textureNames;
    std::unordered_map<const Mesh*, Cached<MeshCopy>> meshes;
    std::unordered_map<const Texture*, Cached<TextureCopy>> textures;
    std::unordered_map<const Texture*, Target> targets;
    // Counts the frames from 1.
    std::uint64_t frame = 1;
    PixelSize window;
    float scale = 1;
};

} // namespace engine
