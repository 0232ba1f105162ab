#include "DrawingTest.h"

#include "engine/host/Screen.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/FramePainter.h"
#include "engine/widgets/Graphic.h"

namespace {

TEST_F(DrawingTest, CamerasLayerByPriorityAndATargetKeepsItsPicture)
{
    addSquare({0, 0, 5}, 8, paint(Color::red));
    addSquare({0, 0, 9}, 4, paint(Color::green)).object().setLayer(1);
    Camera& second = addCamera();
    second.clear = Camera::Clear::depth;
    second.layers = LayerMask::only(1);
    second.priority = 1;
    EXPECT_THAT(seenAt(0, 0), Shows(Color::green));
    EXPECT_THAT(seenAt(3, 0), Shows(Color::red));
    second.priority = -1;
    EXPECT_THAT(seenAt(0, 0), Shows(Color::red));

    second.setEnabled(false);
    second.target = Texture::renderTarget(32, 32);
    second.orthographicSize = 1;
    second.render();
    addSquare({7, 7, 5}, 4, paint(Color::white)).material().texture = second.target;
    step(3);
    EXPECT_THAT(seenAt(7, 7), Shows(Color::green));
}

// Read through a frame buffer of its own, since no program samples it yet.
float depthIn(GLuint texture, int x, int y)
{
    const GlFramebuffer reader;
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    GLuint depth = 0;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return static_cast<float>(static_cast<double>(depth) / std::numeric_limits<GLuint>::max());
}

TEST_F(DrawingTest, TheDepthOfACameraThatKeepsItOutlivesTheCamerasDrawnAfterIt)
{
    using Mode = Camera::DepthTextureMode;
    addSquare({-5, 0, 5}, 8, paint(Color::red));
    addSquare({0, 0, 2}, 4, paint(Color::green)).object().setLayer(1);
    camera.farClip = 20;
    camera.layers = ~LayerMask::only(1);
    Camera& over = addCamera();
    over.clear = Camera::Clear::depth;
    over.layers = LayerMask::only(1);
    over.priority = 1;
    over.farClip = 10;

    // Orthographic depth runs evenly from the near plane to the far one.
    const float square = (5 - camera.nearClip) / (camera.farClip - camera.nearClip);
    const float overSquare = (2 - over.nearClip) / (over.farClip - over.nearClip);
    struct Case {
        Mode first, second;
        // Where only the red square is, where the green one lies over it, and where neither camera drew.
        std::array<float, 3> depths;
    };
    FramePainter painter;
    const Picture plain = painter.capture(1);
    for (const auto& [first, second, depths] :
         {Case{Mode::depth, Mode::none, {square, square, 1}}, Case{Mode::none, Mode::depth, {1, overSquare, 1}},
          Case{Mode::depth, Mode::depth, {1, overSquare, 1}}}) {
        camera.depthTextureMode = first;
        over.depthTextureMode = second;
        // The second frame draws over the depth that the first kept aside.
        for (int frame = 0; frame < 2; ++frame) {
            const Picture picture = painter.capture(1);
            EXPECT_TRUE(std::ranges::equal(picture.pixels, plain.pixels, [](Color32 a, Color32 b) {
                return a.r == b.r && a.g == b.g && a.b == b.b;
            }));
            ASSERT_NE(painter.pictureDepth(), 0u);
            const std::array<float, 3> seen = {depthIn(painter.pictureDepth(), 25, 50),
                                               depthIn(painter.pictureDepth(), 42, 50),
                                               depthIn(painter.pictureDepth(), 75, 50)};
            for (std::size_t at = 0; at < seen.size(); ++at)
                EXPECT_NEAR(seen[at], depths[at], 1e-3f) << at << " in frame " << frame;
        }
    }
    camera.depthTextureMode = Mode::none;
    over.depthTextureMode = Mode::none;
    painter.capture(1);
    EXPECT_EQ(painter.pictureDepth(), 0u);
}

TEST_F(DrawingTest, FarSurfacesCloseTogetherKeepTheirOrderAndStayBehindNearThings)
{
    camera.orthographic = false;
    camera.fieldOfView = 60;
    camera.nearClip = 0.05f;
    camera.farClip = 1500;
    // Two slanting walls 700 away and 0.4 apart, as a world's shore lies over its sea: measured from the near plane,
    // their depths fall into the same steps and the one behind shows through in bands.
    const Quat slant = Quat::euler({0, 50, 0});
    for (const auto& [back, color] : {std::pair{0.f, Color::red}, std::pair{0.4f, Color::green}})
        addSquare(Vec3{0, 0, 700} + slant * Vec3::forward * back, 600, paint(color)).object().setRotation(slant);
    addSquare({0, 0, 5}, 1, paint(Color::blue));

    // Then stars all round the eye, further than the walls: a see-through thing whose box holds the eye and the walls.
    for (const bool stars : {false, true}) {
        if (stars) {
            auto& shell = make<ParticleSystem>();
            shell.emitter = ParticleSystem::Emitter::shell;
            shell.radius = 1400;
            shell.burst = 3000;
            shell.maxParticles = 3000;
            shell.rate = shell.speed = shell.fadeOut = 0;
            shell.lifetime = 1000;
            shell.size = 30;
            shell.color = Color::blue;
            step(2);
        }
        const Picture picture = Picture::ofScreen();
        int red = 0;
        int green = 0;
        int starry = 0;
        for (const Color32 pixel : picture.pixels) {
            red += pixel.r > 128 && pixel.g < 128 && pixel.b < 60;
            green += pixel.g > 128;
            starry += pixel.r > 128 && pixel.b >= 60;
        }
        EXPECT_GT(red, 1000) << stars;
        EXPECT_EQ(starry, 0) << "stars over the walls";
        // The stars lie both nearer and further than where the walls begin, so nothing is drawn apart.
        if (!stars) {
            EXPECT_EQ(green, 0);
        }
        EXPECT_THAT(picture.pixels.at(50 * 100 + 50).toColor(), Shows(Color::blue)) << stars;
    }
}

// The far things' own near plane leaves room for what moves their surface at drawing time: looked down on from far
// above, a sea's crests rise towards the eye, ahead of where its flat surface lies.
TEST_F(DrawingTest, TheCrestsOfAFarSeaAreNotCutOffByTheNearPlaneOfTheFarThings)
{
    camera.orthographic = false;
    camera.fieldOfView = 30;
    camera.nearClip = 0.05f;
    camera.farClip = 1500;
    camera.object().setEulerAngles({90, 0, 0});
    const auto flat = [](MeshRenderer& renderer) { renderer.object().setEulerAngles({90, 0, 0}); };
    Asset<Material> sea = paint(Color::blue, Shader::water);
    sea->setNumber("_WaveHeight", 4);
    flat(addSquare({0, -200, 0}, 400, sea, square(40)));
    flat(addSquare({0, -230, 0}, 400, paint(Color::red)));
    for (int frame = 0; frame < 6; ++frame) {
        step(30);
        int ground = 0;
        for (const Color32 pixel : Picture::ofScreen().pixels)
            ground += pixel.r > 128 && pixel.b < 100;
        EXPECT_EQ(ground, 0) << frame;
    }
}

// The interface's map is such a camera's picture, drawn in every frame and shown on the overlay.
TEST_F(DrawingTest, ATargetDrawnInEachFrameShowsThatFramesPictureInTheWorldAndOnTheOverlay)
{
    MeshRenderer& watched = addSquare({100, 0, 5}, 4, paint(Color::green));
    Camera& second = addCamera();
    second.target = Texture::renderTarget(32, 32);
    second.orthographicSize = 1;
    second.object().setPosition({100, 0, 0});
    addSquare({5, 5, 5}, 4, paint(Color::white)).material().texture = second.target;
    static const auto mesh = square();
    static const auto panel = paint(Color::white);
    panel->texture = second.target;
    fillOverlay = [](Overlay& overlay) {
        overlay.push_back({{mesh.get(), 0, panel.get(), Mat4::pose({20, 20, 0}, {}, Vec3::one * 20), Color::white}});
    };

    for (const Color color : {Color::green, Color::blue, Color::red}) {
        watched.material().setColor(color);
        EXPECT_THAT(seenAt(5, 5), Shows(color));
        EXPECT_THAT(seenAt(-6, -6), Shows(color));
    }
}

// The dialogue box's face is such a camera's picture: drawn at the pixels that it covers, at most its authored size,
// and remade when the window changes size. One that is read back is read whole.
TEST_F(DrawingTest, ATargetShownOnTheInterfaceIsDrawnAtThePixelsItCoversAndRemadeWithTheWindow)
{
    load(R"(objects:
      - {name: filming, at: [100, 0, 0], components: {Camera: {target: {target: [256, 256]}, clear: color, background: 00ff00}}}
      - {name: page, components: {Canvas: {}}, children: [{name: face, rect: {size: 200}, components: {Image: {}}}]})");
    const Asset<Texture> face = at("filming").get<Camera>()->target;
    at("page/face").get<Image>()->sprite = face;
    const auto drawnAt = [&](int width, int height) {
        Screen::resize(width, height);
        step();
        const Picture shown = Picture::ofScreen();
        EXPECT_THAT(shown.pixels[shown.height / 2 * shown.width + shown.width / 2].toColor(), Shows(Color::green))
            << width << "x" << height;
        return Texture::drawnSize(face);
    };

    EXPECT_EQ(drawnAt(100, 100), (PixelSize{16, 16}));
    EXPECT_EQ(drawnAt(640, 360), (PixelSize{112, 112}));
    EXPECT_EQ(drawnAt(1280, 720), (PixelSize{208, 208}));
    EXPECT_EQ(drawnAt(1920, 1080), (PixelSize{256, 256}));
    EXPECT_EQ(drawnAt(640, 360), (PixelSize{112, 112}));

    // A box that grows on its way in makes it grow; shrinking back, it keeps that size while the window keeps its own.
    at("page/face").setLocalScale(Vec3::one * 1.5f);
    const PixelSize grown = drawnAt(640, 360);
    EXPECT_GT(grown.width, 112);
    at("page/face").setLocalScale(Vec3::one);
    EXPECT_EQ(drawnAt(640, 360), grown);

    // A camera that no longer draws leaves its last picture, at the size it was drawn; drawing again, it fits anew.
    Camera& filming = *at("filming").get<Camera>();
    filming.setEnabled(false);
    EXPECT_EQ(drawnAt(100, 100), grown);
    filming.setEnabled(true);
    EXPECT_EQ(drawnAt(100, 100), (PixelSize{16, 16}));
    filming.setEnabled(false);

    const Picture read = Texture::readTarget(face);
    ASSERT_EQ(read.width, 256);
    EXPECT_THAT(read.pixels[128 * 256 + 128].toColor(), Shows(Color::green));
    EXPECT_EQ(drawnAt(640, 360), (PixelSize{256, 256}));
}

// A copy for reading costs the rasteriser a pass over the picture, so only a target that is read is copied: in the
// frame that reads it and the one after, as the overlay reads once the copies are made.
TEST_F(DrawingTest, OnlyATargetThatIsReadIsCopied)
{
    Camera& second = addCamera();
    second.target = Texture::renderTarget(32, 32);
    second.orthographicSize = 1;
    static const auto mesh = square();
    static const auto panel = paint(Color::white);
    panel->texture = second.target;
    const auto copies = [] {
        Picture::ofScreen();
        return RenderStats::lastFrame().targetCopies;
    };
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(copies(), 0);
    fillOverlay = [](Overlay& overlay) {
        overlay.push_back({{mesh.get(), 0, panel.get(), Mat4::pose({20, 20, 0}, {}, Vec3::one * 20), Color::white}});
    };
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(copies(), 1) << frame;
    fillOverlay = nullptr;
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(copies(), 0);
}

TEST_F(DrawingTest, BloomSpreadsOnlyWhatGlowsAndVignetteDarkensCorners)
{
    camera.background = {0.3f, 0.3f, 0.3f};
    addSquare({-5, 0, 5}, 4, paint(Color::white));
    addSquare({5, 0, 5}, 4, paint(Color::white)).material().setNumber("_Glow", 1);
    Bloom& bloom = camera.object().add<Bloom>();
    EXPECT_THAT(seenAt(-5, 2.5f), Shows(camera.background));
    EXPECT_GT(seenAt(5, 2.5f).r, 0.36f);
    bloom.setEnabled(false);
    EXPECT_THAT(seenAt(5, 2.5f), Shows(camera.background));

    camera.object().add<Vignette>();
    EXPECT_THAT(seenAt(0, 0), Shows(camera.background));
    EXPECT_LT(seenAt(9.9f, 9.9f).r, 0.25f);
}

TEST_F(DrawingTest, VintageAloneFadesAndWarmsThePicture)
{
    camera.background = {0.5f, 0.5f, 0.5f};
    EXPECT_THAT(seenAt(0, 0), Shows(camera.background));
    camera.object().add<Vintage>().amount = 1;
    EXPECT_THAT(seenAt(0, 0), Shows(Color{0.57f, 0.5f, 0.44f}));
    EXPECT_THAT(seenAt(9.9f, 9.9f), Shows(Color{0.57f, 0.5f, 0.44f}));
}

// The smoothing reads up to two pixels away; by the border, and in pictures too small to have a middle, those reads
// must stay inside the picture. A picture even along its rows (or its columns) stays so: across a band's edge the
// smoothing reads two pixels along it, which a read from outside the picture would darken by the border.
TEST_F(DrawingTest, APictureStaysTrueToItsBorderAtAnySize)
{
    camera.background = {0.3f, 0.5f, 0.7f};
    MeshRenderer& lowerHalf = addSquare({0, -500, 5}, 1000, paint(Color::white));
    MeshRenderer& leftHalf = addSquare({-500, 0, 5}, 1000, paint(Color::white));
    for (const auto& [width, height] : {std::pair{100, 100}, {37, 23}, {5, 64}, {64, 4}, {3, 3}}) {
        Screen::resize(width, height);
        for (const auto& [lower, left] : {std::pair{false, false}, {true, false}, {false, true}}) {
            lowerHalf.object().setActive(lower);
            leftHalf.object().setActive(left);
            step();
            const Picture picture = Picture::ofScreen();
            ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(width * height));
            const auto at = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y * width + x)]; };
            // Each pixel against the first of its row, of its column, or of the picture.
            int uneven = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    uneven += !(at(x, y) == at(left ? x : 0, lower ? y : 0));
            EXPECT_EQ(uneven, 0) << width << "x" << height << (lower ? " lower half" : left ? " left half" : "");
            if (!lower && !left) {
                EXPECT_THAT(at(0, 0).toColor(), Shows(camera.background)) << width << "x" << height;
            }
        }
    }
}

TEST_F(DrawingTest, TheOverlayKeepsItsOrderAndClipAtAnyCaptureSize)
{
    static const auto mesh = square();
    static const auto panel = paint(Color::white);
    fillOverlay = [](Overlay& overlay) {
        const auto at = [](float depth) { return Mat4::pose({50, 50, depth}, {}, Vec3::one * 80); };
        overlay.push_back({{mesh.get(), 0, panel.get(), at(0), Color::red}});
        overlay.push_back({{mesh.get(), 0, panel.get(), at(5), Color::green}, Rect{{0, 0}, {50, 100}}});
    };
    EXPECT_THAT(seenAt(-1, 0), Shows(Color::green));
    EXPECT_THAT(seenAt(1, 0), Shows(Color::red));

    const Picture doubled = Picture::ofScreen(2);
    ASSERT_EQ(doubled.width, 200);
    EXPECT_THAT(doubled.pixels[100 * 200 + 95].toColor(), Shows(Color::green));
    EXPECT_THAT(doubled.pixels[100 * 200 + 105].toColor(), Shows(Color::red));

    Screen::resize(1, 1);
    step();
    EXPECT_EQ(Picture::ofScreen().pixels.size(), 1u);
}

} // namespace
