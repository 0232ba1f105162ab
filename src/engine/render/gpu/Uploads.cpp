#include "engine/render/gpu/Uploads.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

namespace engine {
namespace {

constexpr int framesKeptUnused = 1800;
constexpr int framesKeptUnchanged = 600;

// Faces are built with corners of their own, so the same corner often comes several times. The card gets each one
// once, which spares a software rasteriser's vertex stage, on a single thread, up to half of its work. A mesh that
// changes after it was first sent, such as particles or a ribbon, most likely changes in every frame, and then the
// search would cost more than it spares: it goes as it is.
std::uint64_t hashOf(const Vertex& vertex)
{
    std::array<std::uint32_t, sizeof(Vertex) / sizeof(std::uint32_t)> words{};
    std::memcpy(words.data(), &vertex, sizeof vertex);
    std::uint64_t hash = 0x9e3779b97f4a7c15;
    for (const std::uint32_t word : words)
        hash = (hash ^ word) * 0xff51afd7ed558ccd;
    return hash ^ (hash >> 29);
}

// Meshes are new in most frames, as props come into view, so the search is a flat table rather than one of nodes.
std::vector<Vertex> weld(const Mesh& mesh, std::vector<std::uint32_t>& remap)
{
    constexpr std::uint32_t empty = ~0u;
    std::size_t slots = 16;
    while (slots < mesh.vertices.size() * 2)
        slots *= 2;
    std::vector<std::uint32_t> table(slots, empty);
    std::vector<Vertex> unique;
    unique.reserve(mesh.vertices.size());
    remap.resize(mesh.vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vertex& vertex = mesh.vertices[index];
        std::size_t slot = hashOf(vertex) & (slots - 1);
        while (table[slot] != empty && std::memcmp(&unique[table[slot]], &vertex, sizeof vertex) != 0)
            slot = (slot + 1) & (slots - 1);
        if (table[slot] == empty) {
            table[slot] = static_cast<std::uint32_t>(unique.size());
            unique.push_back(vertex);
        }
        remap[index] = table[slot];
    }
    return unique;
}

std::size_t upload(Uploads::MeshCopy& copy, const Mesh& mesh)
{
    static_assert(sizeof(Vertex) == 9 * sizeof(float), "vertices are compared byte for byte, so they have no padding");
    copy.welded.clear();
    if (copy.uploads++ == 0)
        fillBuffer(GL_ARRAY_BUFFER, copy.vertices, weld(mesh, copy.welded), GL_STATIC_DRAW);
    else
        fillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices, GL_STATIC_DRAW);
    const std::size_t vertexBytes = (copy.welded.empty() ? mesh.vertices.size() : copy.welded.size()) * sizeof(Vertex);
    std::vector<std::uint32_t> indices;
    copy.surfaces.clear();
    for (const Mesh::Surface& surface : mesh.surfaces) {
        copy.surfaces.push_back({indices.size() * sizeof indices[0]});
        if (copy.welded.empty())
            indices.insert(indices.end(), surface.indices.begin(), surface.indices.end());
        else
            for (const std::uint32_t index : surface.indices)
                indices.push_back(copy.welded.at(index));
    }
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_STATIC_DRAW);
    return vertexBytes + indices.size() * sizeof indices[0];
}

// A side of odd length shrinks by a little more than half, and the software rasteriser's filter then weighs two
// pixels in steps of 1/256, rounded from a position that it reckons less exactly than this. Up to this length, and
// for positions at least this share of a step away from a half step, it rounds them as here.
constexpr int longestOddSide = 255;
constexpr long long shareOfAStep = 50;

// Twice the smaller side times where pixel `index` of it falls on the larger side, in 256ths of a pixel.
long long positionOf(int index, int larger)
{
    return (2LL * index + 1) * larger * 256;
}

bool isFilteredAlike(int side)
{
    for (; side > 1; side /= 2) {
        if (side % 2 == 0)
            continue;
        if (side > longestOddSide)
            return false;
        const long long parts = 2LL * (side / 2);
        for (int index = 0; index < side / 2; ++index) {
            // Twice the smaller side times how far it is from a half step, where rounding could go either way.
            const long long offHalf = std::llabs(2 * (positionOf(index, side) % parts) - parts);
            if (offHalf * shareOfAStep < parts)
                return false;
        }
    }
    return true;
}

// Where pixel `index` of the smaller side falls on the larger: the pixel before it, and the weight of the one after.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> tapsOf(int larger, int smaller)
{
    std::vector<Tap> taps;
    for (int index = 0; index < smaller; ++index) {
        // Less half a pixel, and rounded.
        const long long at = (positionOf(index, larger) + smaller) / (2LL * smaller) - 128;
        const int first = static_cast<int>(at / 256);
        taps.push_back({first, std::min(first + 1, larger - 1), static_cast<int>(at % 256)});
    }
    return taps;
}

// Inlined, the smaller sizes of the large sprites that a page brings cost the frame that opens it far less.
[[gnu::always_inline]] inline std::uint8_t mix(std::uint8_t a, std::uint8_t b, int weight)
{
    return static_cast<std::uint8_t>((a * (256 - weight) + b * weight + 128) >> 8);
}

[[gnu::always_inline]] inline Color32 mix(Color32 a, Color32 b, int weight)
{
    return {mix(a.r, b.r, weight), mix(a.g, b.g, weight), mix(a.b, b.b, weight), mix(a.a, b.a, weight)};
}

bool isHalvedEvenly(const Picture& larger, const Picture& smaller)
{
    return larger.width == 2 * smaller.width && larger.height == 2 * smaller.height;
}

// Halving an even side weighs each pair of pixels alike. Channel by channel, that is a loop that the compiler can run
// on many at once. Only the area of the smaller picture is made.
void halveEvenly(const Picture& larger, Picture& smaller, Texture::Area area)
{
    const auto average = [](int a, int b) { return (a + b + 1) >> 1; };
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto* lower = reinterpret_cast<const std::uint8_t*>(
            larger.pixels.data() + (static_cast<std::ptrdiff_t>(2 * y) * larger.width + 2 * area.x));
        const auto* upper = lower + static_cast<std::ptrdiff_t>(larger.width) * 4;
        auto* out = reinterpret_cast<std::uint8_t*>(smaller.pixels.data() +
                                                    (static_cast<std::ptrdiff_t>(y) * smaller.width + area.x));
        for (int i = 0; i < area.width * 4; ++i) {
            const int pixel = i / 4 * 8 + i % 4;
            out[i] = static_cast<std::uint8_t>(
                average(average(lower[pixel], lower[pixel + 4]), average(upper[pixel], upper[pixel + 4])));
        }
    }
}

Picture halved(const Picture& larger)
{
    Picture smaller{std::max(larger.width / 2, 1), std::max(larger.height / 2, 1), {}};
    smaller.pixels.resize(static_cast<std::size_t>(smaller.width) * static_cast<std::size_t>(smaller.height));
    const std::vector<Tap> across = tapsOf(larger.width, smaller.width);
    const std::vector<Tap> up = tapsOf(larger.height, smaller.height);
    const auto rowOf = [&](int y) { return larger.pixels.data() + static_cast<std::ptrdiff_t>(y) * larger.width; };
    Color32* next = smaller.pixels.data();
    if (isHalvedEvenly(larger, smaller)) {
        halveEvenly(larger, smaller, {0, 0, smaller.width, smaller.height});
        return smaller;
    }
    for (const Tap& row : up) {
        const Color32* lower = rowOf(row.first);
        const Color32* upper = rowOf(row.second);
        for (const Tap& column : across) {
            // Across first, then up, as the card does.
            const Color32 below = mix(lower[column.first], lower[column.second], column.weight);
            const Color32 above = mix(upper[column.first], upper[column.second], column.weight);
            *next++ = mix(below, above, row.weight);
        }
    }
    return smaller;
}

// Premultiplied, so that filtering draws no dark fringe from clear pixels. Most pixels of a sprite are opaque, and
// stay as they are, or clear, and turn black.
Color32 premultiplied(Color32 pixel)
{
    const int alpha = pixel.a;
    if (alpha == 255)
        return pixel;
    if (alpha == 0)
        return {};
    const auto times = [alpha](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

void sendArea(int level, const Picture& size, Texture::Area area)
{
    std::vector<Color32> block;
    block.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto row = size.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * size.width + area.x);
        block.insert(block.end(), row, row + area.width);
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    block.data());
}

void sendWhole(const std::vector<Picture>& sizes)
{
    for (std::size_t level = 0; level < sizes.size(); ++level)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, sizes[level].width, sizes[level].height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, sizes[level].pixels.data());
}

// Sends what changed within the area, with the smaller sizes that it touches, and gives the bytes sent. Nothing when
// the copy was not kept.
//
// A software rasteriser that is asked to change a texture that it may yet draw with, such as the last one that it was
// given, waits until it has drawn all that it was given so far: up to a whole scene, once a frame has begun drawing.
// A texture changed then, as a page of glyphs that a model's screen adds to while the scene is drawn, goes whole into
// one of its own instead: far more bytes, but no waiting.
std::optional<std::size_t> sendChanged(Uploads::TextureCopy& copy, const Texture& texture, Texture::Area area,
                                       bool inUse, GlTextureNames& names)
{
    const Picture& picture = texture.picture();
    if (copy.sizes.empty() || copy.sizes.front().width != picture.width || copy.sizes.front().height != picture.height)
        return std::nullopt;
    Picture& full = copy.sizes.front();
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x);
            full.pixels[at] = premultiplied(picture.pixels[at]);
        }
    if (inUse)
        copy.texture = GlTexture(names);
    bindTexture(TextureUnit::picture, copy.texture);
    std::size_t bytes = 0;
    for (std::size_t level = 0; level < copy.sizes.size() && area.width > 0 && area.height > 0; ++level) {
        if (level > 0) {
            const int right = (area.x + area.width + 1) / 2;
            const int top = (area.y + area.height + 1) / 2;
            area = {area.x / 2, area.y / 2, right - area.x / 2, top - area.y / 2};
            halveEvenly(copy.sizes[level - 1], copy.sizes[level], area);
        }
        if (!inUse)
            sendArea(static_cast<int>(level), copy.sizes[level], area);
        bytes += static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * sizeof(Color32);
    }
    if (inUse) {
        sendWhole(copy.sizes);
        bytes = 0;
        for (const Picture& size : copy.sizes)
            bytes += size.pixels.size() * sizeof(Color32);
    }
    bindTexture(TextureUnit::picture, 0);
    return bytes;
}

std::size_t upload(Uploads::TextureCopy& copy, const Texture& texture, std::uint64_t sentRevision, bool inUse,
                   GlTextureNames& names)
{
    copy.framesUnchanged = 0;
    if (sentRevision != 0)
        if (const std::optional<Texture::Area> area = texture.changedSince(sentRevision))
            if (const std::optional<std::size_t> bytes = sendChanged(copy, texture, *area, inUse, names))
                return *bytes;

    if (inUse && sentRevision != 0)
        copy.texture = GlTexture(names);
    Picture picture = texture.picture();
    for (Color32& pixel : picture.pixels)
        pixel = premultiplied(pixel);
    bindTexture(TextureUnit::picture, copy.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // A software rasteriser builds the smaller sizes by drawing each from the one before, and waits for every one:
    // some milliseconds even for an icon. Built here, where they can be, they are the same bytes.
    std::vector<Picture> smaller = smallerSizesOf(picture);
    if (smaller.empty())
        glGenerateMipmap(GL_TEXTURE_2D);
    std::size_t bytes = picture.pixels.size() * sizeof(Color32);
    for (std::size_t level = 0; level < smaller.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8, smaller[level].width,
                     smaller[level].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, smaller[level].pixels.data());
        bytes += smaller[level].pixels.size() * sizeof(Color32);
    }
    // Each size is kept only where every one is half the one before, so that a part of it can be made again alone.
    copy.sizes.clear();
    const bool halvesEvenly =
        !smaller.empty() && isHalvedEvenly(picture, smaller.front()) &&
        std::adjacent_find(smaller.begin(), smaller.end(), [](const Picture& larger, const Picture& half) {
            return !isHalvedEvenly(larger, half);
        }) == smaller.end();
    if (texture.isEditedInParts() && halvesEvenly) {
        copy.sizes.push_back(std::move(picture));
        copy.sizes.insert(copy.sizes.end(), std::make_move_iterator(smaller.begin()),
                          std::make_move_iterator(smaller.end()));
    }
    return bytes;
}

template <class Cache>
void age(Cache& cache)
{
    for (auto entry = cache.begin(); entry != cache.end();)
        entry = --entry->second.framesLeft < 0 ? cache.erase(entry) : std::next(entry);
}

} // namespace

std::vector<Picture> smallerSizesOf(const Picture& picture)
{
    std::vector<Picture> sizes;
    if (!isFilteredAlike(picture.width) || !isFilteredAlike(picture.height) || picture.pixels.empty())
        return sizes;
    for (const Picture* last = &picture; last->width > 1 || last->height > 1; last = &sizes.back())
        sizes.push_back(halved(*last));
    return sizes;
}

// A new source may take the address of a dead one, but never its revision.
template <class Cache, class Source>
auto& Uploads::currentCopy(Cache& cache, const Source& source)
{
    auto found = cache.find(&source);
    if (found == cache.end())
        found = cache.emplace(&source, typename Cache::mapped_type{newCopy(source)}).first;
    auto& cached = found->second;
    if (cached.revision != source.revision() || cached.revision == 0) {
        auto start = std::chrono::steady_clock::now();
        if constexpr (std::is_same_v<Source, Texture>) {
            // A sprite is painted on its first use.
            static_cast<void>(source.picture());
            const auto painted = std::chrono::steady_clock::now();
            paintingMilliseconds += std::chrono::duration<double, std::milli>(painted - start).count();
            start = painted;
        }
        if constexpr (std::is_same_v<Source, Texture>)
            sentBytes += upload(cached.copy, source, cached.revision, drawing, textureNames);
        else
            sentBytes += upload(cached.copy, source);
        cached.revision = source.revision();
        ++sent;
        sendingMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    cached.framesLeft = framesKeptUnused;
    return cached.copy;
}

Uploads::MeshCopy Uploads::newCopy(const Mesh&)
{
    return {GlBuffer(bufferNames), GlBuffer(bufferNames)};
}

Uploads::TextureCopy Uploads::newCopy(const Texture&)
{
    return {GlTexture(textureNames)};
}

Uploads::MeshCopy& Uploads::of(const Mesh& mesh)
{
    return currentCopy(meshes, mesh);
}

GLuint Uploads::of(const Texture& texture)
{
    if (!texture.isRenderTarget())
        return currentCopy(textures, texture).texture;
    const auto found = targets.find(&texture);
    if (found == targets.end() || found->second.texture.expired())
        return 0;
    Target& target = found->second;
    target.lastRead = frame;
    if (target.fresh)
        copy(target);
    return target.copy ? GLuint{*target.copy} : target.buffer->color();
}

FrameBuffer& Uploads::targetFor(const Asset<Texture>& texture)
{
    Target& target = targets[texture.get()];
    if (target.texture.expired()) {
        target.buffer.reset();
        target.copy.reset();
        target.fresh = target.fitted = false;
        target.lastRead = 0;
        target.texture = texture.owner();
    }
    const PixelSize size = sizeFor(target, *texture);
    if (!target.buffer || PixelSize{target.buffer->target().width, target.buffer->target().height} != size)
        resize(target, size);
    return *target.buffer;
}

PixelSize Uploads::sizeFor(Target& target, Texture& texture)
{
    const PixelSize authored{texture.picture().width, texture.picture().height};
    if (texture.keepsAuthoredSize())
        return authored;
    if (target.buffer)
        return {target.buffer->target().width, target.buffer->target().height};
    // Shown before its camera first drew.
    const Vec2 shown = texture.takeShown();
    if (shown == Vec2{})
        return authored;
    target.fitted = true;
    return Texture::fittedTarget(authored, shown * scale);
}

PixelSize Uploads::sizeOf(const Texture& texture) const
{
    const auto found = targets.find(&texture);
    if (found == targets.end() || !found->second.buffer || found->second.texture.expired())
        return {texture.picture().width, texture.picture().height};
    return {found->second.buffer->target().width, found->second.buffer->target().height};
}

void Uploads::fitTargets(PixelSize size, float frameScale, std::span<const Texture* const> drawn)
{
    const bool rescaled = std::exchange(scale, frameScale) != frameScale;
    const bool resized = std::exchange(window, size) != size || rescaled;
    for (auto& [key, target] : targets) {
        const std::shared_ptr<Texture> texture = target.texture.lock();
        if (!texture || !target.buffer)
            continue;
        if (resized)
            target.fitted = false;
        const Vec2 shown = texture->takeShown();
        // One that no camera draws into now keeps its picture, and its size with it.
        if (shown == Vec2{} || texture->keepsAuthoredSize() || std::ranges::find(drawn, texture.get()) == drawn.end())
            continue;
        const PixelSize wanted =
            Texture::fittedTarget({texture->picture().width, texture->picture().height}, shown * scale);
        const DrawTarget& now = target.buffer->target();
        const bool grows = std::max(wanted.width, wanted.height) > std::max(now.width, now.height);
        if ((!target.fitted || grows) && wanted != PixelSize{now.width, now.height})
            resize(target, wanted);
        target.fitted = true;
    }
}

void Uploads::resize(Target& target, PixelSize size)
{
    target.buffer.emplace(size.width, size.height, FrameBuffer::Layout::colorAndDepth);
    target.copy.reset();
    target.fresh = false;
}

void Uploads::drewInto(const Texture& texture)
{
    if (const auto found = targets.find(&texture); found != targets.end())
        found->second.fresh = true;
}

void Uploads::copyTargets()
{
    for (auto& [texture, target] : targets)
        if (target.fresh && target.lastRead > 0 && target.lastRead + 1 >= frame && !target.texture.expired())
            copy(target);
}

void Uploads::copy(Target& target)
{
    const DrawTarget& area = target.buffer->target();
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, area.id);
    if (!target.copy) {
        target.copy.emplace(textureNames);
        bindTexture(TextureUnit::picture, *target.copy);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, area.width, area.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        bindTexture(TextureUnit::picture, *target.copy);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, area.width, area.height);
    bindTexture(TextureUnit::picture, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawing));
    target.fresh = false;
    ++targetsCopied;
}

void Uploads::endFrame()
{
    drawing = false;
    age(meshes);
    age(textures);
    for (auto& [texture, cached] : textures)
        if (!cached.copy.sizes.empty() && ++cached.copy.framesUnchanged > framesKeptUnchanged)
            cached.copy.sizes = {};
    std::erase_if(targets, [](const auto& entry) { return entry.second.texture.expired(); });
    // The next frame copies only what this one read.
    for (auto& [texture, target] : targets)
        if (target.copy && target.lastRead < frame)
            target.copy.reset();
    ++frame;
}

void Uploads::expireAll()
{
    for (auto& [mesh, cached] : meshes)
        cached.framesLeft = 0;
    for (auto& [texture, cached] : textures)
        cached.framesLeft = 0;
}

} // namespace engine
