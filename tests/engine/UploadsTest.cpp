#include "engine/render/gpu/Uploads.h"
#include "support/EngineTest.h"

#include <random>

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

} // namespace
