#include "engine/render/gpu/Uploads.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <cstring>
#include <random>
#include <set>

namespace {

struct UploadsTest : EngineTest {
    UploadsTest()
        : EngineTest(
              {.display = Settings::Display::offscreen, .sound = Settings::Sound::none, .width = 64, .height = 64})
    {}
};

Picture readLevel(GLuint texture, int level, int width, int height)
{
    const GlFramebuffer reader;
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Picture picture{width, height, std::vector<Color32>(static_cast<std::size_t>(width * height))};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

bool same(const Picture& a, const Picture& b)
{
    return a.width == b.width && a.height == b.height &&
           std::ranges::equal(a.pixels, b.pixels, [](Color32 x, Color32 y) {
               return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
           });
}

// Built here, the smaller sizes must be byte for byte those that the card would build, or the picture changes.
TEST_F(UploadsTest, SmallerSizesAreThoseThatTheCardBuildsOrNone)
{
    std::minstd_rand random(5);
    const std::pair<int, int> shapes[] = {{8, 8},  {24, 24}, {95, 95}, {288, 96}, {2, 1},
                                          {1, 12}, {3, 6},   {20, 5},  {101, 4},  {512, 34}};
    for (const auto& [width, height] : shapes) {
        Picture picture{width, height, std::vector<Color32>(static_cast<std::size_t>(width * height))};
        for (Color32& pixel : picture.pixels)
            pixel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                     static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
        const GlTexture texture;
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);

        const std::vector<Picture> sizes = smallerSizesOf(picture);
        ASSERT_FALSE(sizes.empty()) << width << "x" << height;
        EXPECT_EQ(sizes.back().width * sizes.back().height, 1);
        for (std::size_t level = 0; level < sizes.size(); ++level)
            EXPECT_TRUE(same(sizes[level],
                             readLevel(texture, static_cast<int>(level + 1), sizes[level].width, sizes[level].height)))
                << width << "x" << height << " at size " << level + 1;
    }
    for (const auto& [width, height] : {std::pair{257, 20}, {8, 514}, {231, 8}})
        EXPECT_TRUE(
            smallerSizesOf({width, height, std::vector<Color32>(static_cast<std::size_t>(width * height))}).empty());
}

Picture noise(int width, int height, std::minstd_rand& random)
{
    Picture picture{width, height, std::vector<Color32>(static_cast<std::size_t>(width * height))};
    for (Color32& pixel : picture.pixels)
        pixel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                 static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
    return picture;
}

// A texture edited in parts, as a glyph page is, sends only what changed; the card must then hold in every size just
// what sending the whole would give.
TEST_F(UploadsTest, AnEditedPartIsSentAloneAndEverySizeMatchesTheWhole)
{
    std::minstd_rand random(9);
    using Area = Texture::Area;
    struct Step {
        std::vector<Area> edits;
        bool whole = false;
        // Changed while a frame draws, the texture goes whole into a new one.
        bool drawing = false;
        // Frames that pass unchanged before the edits: after a while the kept sizes are let go, and the next edit
        // goes whole.
        int frames = 0;
    };
    const std::pair<int, int> shapes[] = {{64, 64}, {32, 8}};
    // More edits between two sends than the texture remembers: the first of them, away from the rest, must not be
    // lost.
    std::vector<Area> many;
    for (int i = 0; i < 320; ++i)
        many.push_back(i < 20 ? Area{50 + i % 10, 55 + i / 10, 1, 1} : Area{i % 30, i / 30, 1, 1});
    const Step steps[] = {
        {{{0, 0, 5, 3}}},
        // Odd corners, the far edges, two edits at once, and one that reaches past the picture.
        {{{13, 7, 9, 11}, {59, 60, 5, 4}}},
        {{{30, 1, 40, 40}}},
        {{}, true},
        {{{1, 1, 1, 1}}},
        {{{20, 30, 6, 6}}, false, true},
        {{{40, 2, 3, 3}}},
        {many},
        {{{3, 50, 2, 2}}, false, false, 550},
        {{{9, 41, 3, 2}}, false, false, 601},
        {{{33, 17, 2, 5}}},
    };
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const Asset<Texture> texture = Texture::fromPicture(noise(width, height, random));
        texture->edit(Area{0, 0, 1, 1});
        Uploads uploads;
        uploads.of(*texture);
        for (const Step& step : steps) {
            SCOPED_TRACE("step " + std::to_string(&step - steps));
            const GLuint before = uploads.of(*texture);
            for (int frame = 0; frame < step.frames; ++frame)
                uploads.endFrame();
            uploads.sentBytes = 0;
            for (const Area& area : step.edits) {
                Picture& pixels = texture->edit(area);
                for (int y = area.y; y < std::min(area.y + area.height, height); ++y)
                    for (int x = area.x; x < std::min(area.x + area.width, width); ++x)
                        pixels.pixels[static_cast<std::size_t>(y * width + x)] = noise(1, 1, random).pixels[0];
            }
            if (step.whole)
                texture->edit().pixels = noise(width, height, random).pixels;
            uploads.drawing = step.drawing;
            const GLuint sent = uploads.of(*texture);
            if (!step.whole && width == height) {
                EXPECT_EQ(sent != before, step.drawing);
                // So do more edits than are remembered.
                const bool goesWhole = step.drawing || step.frames > 600 || step.edits.size() > 256;
                EXPECT_EQ(uploads.sentBytes < static_cast<std::size_t>(width * height) * 4, !goesWhole);
            }
            // The one that it replaced is let go.
            if (sent != before) {
                EXPECT_FALSE(glIsTexture(before));
            }

            Uploads fresh;
            const Asset<Texture> copy = Texture::fromPicture(texture->picture());
            const GLuint whole = fresh.of(*copy);
            int level = 0;
            for (int w = width, h = height;; w = std::max(w / 2, 1), h = std::max(h / 2, 1), ++level) {
                EXPECT_TRUE(same(readLevel(sent, level, w, h), readLevel(whole, level, w, h))) << "size " << level;
                if (w == 1 && h == 1)
                    break;
            }
        }
    }
}

// A list goes into its buffer as it is, whatever its length and the size of its elements, and whatever the buffer
// held before.
TEST_F(UploadsTest, AListFillsItsBufferByteForByte)
{
    struct Odd {
        std::uint8_t bytes[7];
    };
    std::minstd_rand random(3);
    const auto listOf = [&random]<class Element>(Element, std::size_t count) {
        std::vector<Element> list(count);
        for (Element& element : list)
            for (std::size_t at = 0; at < sizeof element; ++at)
                reinterpret_cast<std::uint8_t*>(&element)[at] = static_cast<std::uint8_t>(random());
        return list;
    };
    const auto held = [](GLenum target, GLuint buffer, std::size_t bytes) {
        glBindBuffer(target, buffer);
        GLint size = 0;
        glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
        std::vector<std::uint8_t> read(static_cast<std::size_t>(size));
        if (size > 0) {
            const void* mapped = glMapBufferRange(target, 0, size, GL_MAP_READ_BIT);
            EXPECT_NE(mapped, nullptr);
            if (mapped)
                std::memcpy(read.data(), mapped, read.size());
            glUnmapBuffer(target);
        }
        glBindBuffer(target, 0);
        EXPECT_EQ(read.size(), bytes);
        return read;
    };
    const auto bytesOf = [](const auto& list) {
        const auto* from = reinterpret_cast<const std::uint8_t*>(list.data());
        return std::vector<std::uint8_t>(from, from + list.size() * sizeof list[0]);
    };
    const GlVertexArray layout;
    glBindVertexArray(layout);
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER, GL_UNIFORM_BUFFER}) {
        SCOPED_TRACE(target);
        const GlBuffer buffer;
        // Empty, short, exactly one piece, just over it, a long list of elements that do not divide it, and short
        // again after a long one.
        for (const std::size_t count : {0, 3, 1024, 1025, 20000, 5}) {
            SCOPED_TRACE(count);
            const auto words = listOf(std::uint32_t{}, count);
            fillBuffer(target, buffer, words, GL_STATIC_DRAW);
            EXPECT_EQ(held(target, buffer, words.size() * sizeof words[0]), bytesOf(words));
            const auto odd = listOf(Odd{}, count);
            fillBuffer(target, buffer, odd, GL_STREAM_DRAW);
            EXPECT_EQ(held(target, buffer, odd.size() * sizeof odd[0]), bytesOf(odd));
        }
    }
    glBindVertexArray(0);
}

// Names are made many at a time: each copy holds one of its own, also one that replaces another while a frame draws,
// and none outlives its copy.
TEST_F(UploadsTest, EachCopyHasANameOfItsOwnAndDeletesIt)
{
    std::minstd_rand random(4);
    std::vector<Asset<Texture>> sources;
    for (int i = 0; i < 150; ++i)
        sources.push_back(Texture::fromPicture(noise(4, 4, random)));
    std::set<GLuint> names;
    {
        Uploads uploads;
        for (const Asset<Texture>& source : sources)
            names.insert(uploads.of(*source));
        uploads.drawing = true;
        for (std::size_t i = 0; i < sources.size(); i += 2) {
            sources[i]->edit().pixels = noise(4, 4, random).pixels;
            names.insert(uploads.of(*sources[i]));
        }
        std::set<GLuint> live;
        for (const Asset<Texture>& source : sources)
            live.insert(uploads.of(*source));
        EXPECT_EQ(live.size(), sources.size());
        EXPECT_EQ(names.size(), sources.size() * 3 / 2);
        EXPECT_TRUE(std::ranges::all_of(live, [](GLuint name) { return glIsTexture(name); }));
    }
    EXPECT_TRUE(std::ranges::none_of(names, [](GLuint name) { return glIsTexture(name); }));
}

} // namespace
