#include "engine/render/gpu/Uploads.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Texture.h"

#include <chrono>

namespace engine {
namespace {

constexpr int framesKeptUnused = 1800;

// Faces are built with corners of their own, so the same corner often comes several times. The card gets each one
// once, which spares a software rasteriser's vertex stage, on a single thread, up to half of its work. A mesh that
// changes after it was first sent, such as particles or a ribbon, most likely changes in every frame, and then the
// search would cost more than it spares: it goes as it is.
std::vector<Vertex> weld(const Mesh& mesh, std::vector<std::uint32_t>& remap)
{
    std::vector<Vertex> unique;
    std::unordered_map<std::string_view, std::uint32_t> seen;
    seen.reserve(mesh.vertices.size());
    remap.resize(mesh.vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vertex& vertex = mesh.vertices[index];
        const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        const auto [found, isNew] = seen.try_emplace(bytes, static_cast<std::uint32_t>(unique.size()));
        if (isNew)
            unique.push_back(vertex);
        remap[index] = found->second;
    }
    return unique;
}

void upload(Uploads::MeshCopy& copy, const Mesh& mesh)
{
    static_assert(sizeof(Vertex) == 9 * sizeof(float), "vertices are compared byte for byte, so they have no padding");
    copy.welded.clear();
    if (copy.uploads++ == 0)
        fillBuffer(GL_ARRAY_BUFFER, copy.vertices, weld(mesh, copy.welded), GL_STATIC_DRAW);
    else
        fillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices, GL_STATIC_DRAW);
    std::vector<std::uint32_t> indices;
    copy.surfaces.clear();
    for (const Mesh::Surface& surface : mesh.surfaces) {
        copy.surfaces.push_back({indices.size() * sizeof indices[0]});
        for (const std::uint32_t index : surface.indices)
            indices.push_back(copy.welded.empty() ? index : copy.welded.at(index));
    }
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_STATIC_DRAW);
}

void upload(GlTexture& copy, const Texture& texture)
{
    // Premultiplied, so that filtering draws no dark fringe from clear pixels.
    Picture picture = texture.picture();
    for (Color32& pixel : picture.pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    bindTexture(TextureUnit::picture, copy);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

template <class Cache>
void age(Cache& cache)
{
    for (auto entry = cache.begin(); entry != cache.end();)
        entry = --entry->second.framesLeft < 0 ? cache.erase(entry) : std::next(entry);
}

} // namespace

// A new source may take the address of a dead one, but never its revision.
template <class Cache, class Source>
auto& Uploads::currentCopy(Cache& cache, const Source& source)
{
    auto& cached = cache[&source];
    if (cached.revision != source.revision() || cached.revision == 0) {
        auto start = std::chrono::steady_clock::now();
        if constexpr (std::is_same_v<Source, Texture>) {
            // A sprite is painted on its first use.
            static_cast<void>(source.picture());
            const auto painted = std::chrono::steady_clock::now();
            paintingMilliseconds += std::chrono::duration<double, std::milli>(painted - start).count();
            start = painted;
        }
        upload(cached.copy, source);
        cached.revision = source.revision();
        ++sent;
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        sendingMilliseconds += took;
    }
    cached.framesLeft = framesKeptUnused;
    return cached.copy;
}

Uploads::MeshCopy& Uploads::of(const Mesh& mesh)
{
    return currentCopy(meshes, mesh);
}

GLuint Uploads::of(const Texture& texture)
{
    if (!texture.isRenderTarget())
        return currentCopy(textures, texture);
    const auto found = targets.find(&texture);
    return found == targets.end() || found->second.texture.expired() ? 0 : found->second.buffer->color();
}

FrameBuffer& Uploads::targetFor(const Asset<Texture>& texture)
{
    Target& target = targets[texture.get()];
    if (target.texture.expired()) {
        target.texture = texture.owner();
        target.buffer.emplace(texture->picture().width, texture->picture().height, FrameBuffer::Layout::colorAndDepth);
    }
    return *target.buffer;
}

void Uploads::endFrame()
{
    age(meshes);
    age(textures);
    std::erase_if(targets, [](const auto& entry) { return entry.second.texture.expired(); });
}

void Uploads::expireAll()
{
    for (auto& [mesh, cached] : meshes)
        cached.framesLeft = 0;
    for (auto& [texture, cached] : textures)
        cached.framesLeft = 0;
}

} // namespace engine
