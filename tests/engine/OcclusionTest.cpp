/*
 * Checks what a wall hides, first by asking the occlusion test about boxes and then by drawing
 * frames. The first group builds an Occlusion from a view after each change to the wall, so each
 * answer reflects the scene as it is at that moment. The second group renders offscreen and reads
 * triangle counts or the middle pixel. It also covers the drawing order of a mesh that encloses
 * the eye.
 */
#include "DrawingTest.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderStats.h"
#include "engine/render/View.h"
#include "support/EngineTest.h"

namespace {

// A wall 10 wide and high and 1 thick, 10 in front of an eye at the origin that looks along z.
class OcclusionTest : public EngineTest {
protected:
    // Made anew for each test of this fixture. The tests change it in place, and put back what
    // they altered before the next check.
    Occluder& wall = addWall({0, 0, 10}, {10, 10, 1});

    static Occluder& addWall(Vec3 at, Vec3 size)
    {
        auto& occluder = make<Occluder>("wall");
        occluder.object().setPosition(at);
        occluder.size = size;
        return occluder;
    }

    static View eyeAt(Vec3 eye, Vec3 forward = Vec3::forward, bool orthographic = false)
    {
        return {eye, Quat::lookRotation(forward), {.orthographic = orthographic}};
    }
};

TEST_F(OcclusionTest, HidesOnlyWhatLiesWhollyInItsShadow)
{
    struct Case {
        const char* what;
        Vec3 center;
        Vec3 size;
        bool hidden;
    };
    // The wall's front face is at 9.5 and reaches 5 to each side, so its shadow widens by 0.526
    // per unit of depth. The far box reaches x = 24 at depth 50, a slope of 0.48, and is hidden;
    // the peeking one reaches 11 at depth 18, or 0.61, and is not.
    const Case cases[] = {
        {"right behind it", {0, 0, 20}, {4, 4, 4}, true},
        {"far behind it, where its shadow is wider", {14, 0, 60}, {20, 20, 20}, true},
        {"in front of it", {0, 0, 5}, {2, 2, 2}, false},
        {"reaching through it", {0, 0, 10}, {2, 2, 6}, false},
        {"peeking past its edge", {9, 0, 20}, {4, 4, 4}, false},
        {"over its top", {0, 9, 12}, {2, 2, 2}, false},
        {"wider than its shadow", {0, 0, 20}, {24, 4, 4}, false},
        {"beside the eye", {0, 0, -5}, {1, 1, 1}, false},
    };
    const Occlusion occlusion(eyeAt({}));
    for (const Case& each : cases)
        EXPECT_EQ(occlusion.hides(Bounds::around(each.center, each.size)), each.hidden) << each.what;
    EXPECT_FALSE(occlusion.hides({}));
}

TEST_F(OcclusionTest, FollowsItsObjectAndHidesNothingFromInsideFromAfarOrWhenOff)
{
    const Bounds behind = Bounds::around({0, 0, 20}, {4, 4, 4});

    // Turned edge on, it hides nothing; turned back, it does again. Its box is in its object's space.
    wall.object().setRotation(Quat::euler(0, 90, 0));
    // Edge on, the wall is 1 wide and starts at depth 5, a slope of 0.1. The box behind needs 2 at
    // depth 18, or 0.11, and shows past it.
    EXPECT_FALSE(Occlusion(eyeAt({})).hides(behind));
    wall.object().setRotation(Quat::identity);
    wall.object().setLocalScale({1, 1, 0.5f});
    // Scaled by the object's 0.5 in z, this moves the box by half a unit to 10.5, still in front
    // of what it hides.
    wall.center = {0, 0, 1};
    EXPECT_TRUE(Occlusion(eyeAt({})).hides(behind));
    wall.center = {};
    wall.object().setLocalScale(Vec3::one);

    EXPECT_FALSE(Occlusion(eyeAt({0, 0, 10})).hides(behind)) << "from inside it";
    EXPECT_FALSE(Occlusion(eyeAt({}, Vec3::forward, true)).hides(behind)) << "orthographic";
    EXPECT_FALSE(Occlusion(eyeAt({}, Vec3::back)).hides(behind)) << "looking away, it stands before nothing in sight";
    EXPECT_TRUE(Occlusion(eyeAt({}, Vec3{0.3f, 0, 1})).hides(behind)) << "at the side of the view";

    wall.size.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Occlusion(eyeAt({})).hides(behind)) << "a box that is not a number hides nothing";
    wall.size.x = 10;

    // Switching off the component and switching off its object are separate paths, so the wall is
    // enabled again before the second is tried.
    wall.setEnabled(false);
    EXPECT_FALSE(Occlusion(eyeAt({})).hides(behind));
    wall.setEnabled(true);
    wall.object().setActive(false);
    EXPECT_FALSE(Occlusion(eyeAt({})).hides(behind));
}

class OccludedDrawingTest : public EngineTest {
protected:
    OccludedDrawingTest()
        : EngineTest(
              {.display = Settings::Display::offscreen, .sound = Settings::Sound::none, .width = 64, .height = 64})
    {
        make<Camera>("camera").clear = Camera::Clear::color;
    }

    // A square facing the camera, of `cells` by `cells` quads, so that a large one is cut into patches.
    static MeshRenderer& addSquare(Vec3 at, float size, std::uint32_t cells = 1)
    {
        auto& renderer = make<MeshRenderer>();
        renderer.setMesh(square(cells));
        renderer.object().setPosition(at);
        renderer.object().setLocalScale(Vec3::one * size);
        return renderer;
    }

    // Taking the picture comes first, because the statistics read afterwards are those of the last
    // frame.
    static int trianglesDrawn()
    {
        Picture::ofScreen();
        return RenderStats::lastFrame().triangles;
    }
};

TEST_F(OccludedDrawingTest, WhatAWallHidesIsNotSentButWhatIsDrawnOnTopStillIs)
{
    addSquare({0, 0, 10}, 8);
    const int wallAlone = trianglesDrawn();
    MeshRenderer& behind = addSquare({0, 0, 30}, 4);
    addSquare({0, 0, 60}, 60, 20);
    const int seenWhole = trianglesDrawn();
    // The small square has 2 triangles, the large one 20 by 20 cells of 2 each, 800.
    EXPECT_EQ(seenWhole, wallAlone + 2 + 800);

    auto& occluder = make<Occluder>("seal");
    occluder.object().setPosition({0, 0, 10});
    // Slightly smaller than the square of 8 in the same place, which therefore reaches past the
    // shadow and stays drawn. At depth 60 the shadow reaches 23.7 to each side, the large square
    // 30, so its rim remains in sight.
    occluder.size = {7.9f, 7.9f, 0.01f};
    const int occluded = trianglesDrawn();
    EXPECT_LT(occluded, seenWhole - 2 - 100) << "the square behind, and the large one's patches in the wall's shadow";
    EXPECT_GT(occluded, wallAlone + 200) << "the large one's patches around the wall still show";

    auto onTop = Asset<Material>::make();
    onTop->onTop = true;
    behind.setMaterial(onTop);
    // What is drawn on top shows through walls, so its 2 triangles come back although it still
    // lies in the shadow.
    EXPECT_EQ(trianglesDrawn(), occluded + 2);
}

// Two squares in one plane: whichever is drawn last takes the pixels, so the middle one tells the order.
TEST_F(OccludedDrawingTest, AHallThatHoldsTheEyeComesAfterWhatLiesInsideItAndBeforeTheRest)
{
    // Unlit, so the pixel shows the plain colour and tells the two squares apart.
    const auto unlit = [](Color color) {
        auto material = Asset<Material>::make();
        material->shader = Material::Shader::unlit;
        material->setColor(color);
        return material;
    };
    const auto hallCameLast = [] {
        const Picture picture = Picture::ofScreen();
        const Color middle = picture.pixels.at(static_cast<std::size_t>(32 * picture.width + 32)).toColor();
        return middle.r > 0.5f && middle.b < 0.5f;
    };

    // Its box reaches from behind the eye far beyond the square, so its middle is further off than the other's.
    MeshRenderer& hall = addSquare({0, 0, 10}, 8);
    auto mesh = Asset<Mesh>::make(*hall.mesh());
    // No index refers to these two vertices, so they draw nothing and only stretch the box. Scaled
    // by 8 about z = 10, it runs from -6 to 170, with its middle far behind the other square.
    mesh->vertices.push_back({{0, 0, -2}, Vec3::back});
    mesh->vertices.push_back({{0, 0, 20}, Vec3::back});
    mesh->changed();
    hall.setMesh(mesh);
    hall.setMaterial(unlit(Color::red));
    MeshRenderer& other = addSquare({0, 0, 10}, 10);
    other.setMaterial(unlit(Color::blue));

    EXPECT_TRUE(hallCameLast()) << "by the middle of its box, it comes after the nearer square";
    hall.encloses = true;
    // The other square is 10 wide and the hall's box 8, so it counts among the rest, which the
    // hall now precedes.
    EXPECT_FALSE(hallCameLast()) << "the square reaches out of its box";
    other.object().setLocalScale(Vec3::one * 6);
    EXPECT_TRUE(hallCameLast()) << "the square lies wholly inside it";
    // Back to the size at which the hall came first while it held the eye, so the checks below can
    // tell the usual order from the special one.
    other.object().setLocalScale(Vec3::one * 10);

    // From outside its box, or seen straight along an axis, it takes its usual place.
    at("camera").setPosition({0, 0, -20});
    EXPECT_TRUE(hallCameLast()) << "outside";
    at("camera").setPosition({});
    make<Camera>("flat").orthographic = true;
    at("camera").setActive(false);
    EXPECT_TRUE(hallCameLast()) << "orthographic";
}

} // namespace
