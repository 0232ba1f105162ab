/*
 * Checks what a camera sees and how that is reported, along with materials, screen coordinates,
 * scene lighting and picture files. The visibility tests place tiny renderers around a camera,
 * change one thing, step some frames and compare isVisible() with the expected answer.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class Watcher : public Component {
public:
    std::vector<bool> news;

private:
    void onBecameVisible() override { news.push_back(true); }
    void onBecameInvisible() override { news.push_back(false); }
};

class RendererTest : public EngineTest {
protected:
    static MeshRenderer& addSpeck(Vec3 at)
    {
        auto& renderer = make<MeshRenderer>();
        // Two opposite corners and no triangles are enough for bounds two units wide, which is all
        // these tests need.
        renderer.editMesh().vertices = {{-Vec3::one}, {Vec3::one}};
        renderer.editMesh().changed();
        renderer.setMesh(renderer.mesh());
        renderer.object().setPosition(at);
        return renderer;
    }
};

TEST_F(RendererTest, VisibilityFollowsParentsLayersAndDistanceAndReachesDisabledComponents)
{
    auto& camera = make<Camera>();
    MeshRenderer& speck = addSpeck({0, 0, 50});
    auto& watcher = speck.object().add<Watcher>();
    watcher.setEnabled(false);
    SceneObject& parent = SceneObject::create("parent");
    speck.object().setParent(parent);

    // Changes pile up, so the rows take turns hiding and showing the speck. Moving the parent puts
    // it at z -50, behind the camera; a limit of 40 hides it at 50 until it leaves that layer.
    const std::pair<bool, std::function<void()>> changes[] = {
        {true, [] {}},
        {false,
         [&] {
             parent.setPosition({0, 0, -100});
         }},
        {true, [&] { parent.setPosition({}); }},
        {false, [&] { camera.cullDistances[Layer::standard] = 40; }},
        {true, [&] { speck.object().setLayer(1); }},
        {false, [&] { camera.layers = ~LayerMask::only(1); }},
        {true, [&] { camera.layers = LayerMask::all; }},
        {false, [&] { speck.setEnabled(false); }},
        {true, [&] { speck.setEnabled(true); }},
        {false, [&] { camera.setEnabled(false); }},
    };
    for (const auto& [visible, change] : changes) {
        change();
        step(2);
        EXPECT_EQ(speck.isVisible(), visible);
        // Exactly one message per change is accepted, and it has to arrive although the watcher is
        // disabled.
        EXPECT_THAT(std::exchange(watcher.news, {}), ElementsAre(visible));
    }
}

// Renderers that hold still are culled a patch at a time; each must still be seen exactly when its own bounds are.
TEST_F(RendererTest, RenderersAtRestAreSeenJustWhenTheirOwnBoundsAre)
{
    auto& camera = make<Camera>();
    camera.cullDistances[Layer::standard] = 100;
    std::vector<MeshRenderer*> specks;
    for (int i = 0; i < 72; ++i) {
        // The rings are 15, 70 and 125 away, against a limit of 100 for the standard layer. Speck
        // 2 is on the outer ring and beyond that limit; speck 5 is there too, but in layer 1, to
        // which it does not apply.
        const float radius = 15 + static_cast<float>(i % 3) * 55;
        const float angle = static_cast<float>(i) * 5 * degToRad;
        specks.push_back(
            &addSpeck({radius * std::sin(angle), static_cast<float>(i % 4) * 6, radius * std::cos(angle)}));
        specks.back()->object().setLayer(i % 5 == 0 ? 1 : Layer::standard);
    }
    step(40);

    int seen = 0;
    for (int turn = 0; turn < 30; ++turn) {
        camera.object().setRotation(Quat::euler({turn % 3 == 0 ? 10.f : 0.f, static_cast<float>(turn) * 13, 0}));
        if (turn == 8) {
            // Gone from among the others, and one moved into sight from across the field.
            specks[40]->object().destroy();
            // Dropped from the list as well, so that the loop below does not touch a destroyed
            // renderer.
            specks.erase(specks.begin() + 40);
            specks[3]->object().setPosition(camera.object().forward() * 30);
        }
        if (turn == 16)
            camera.cullDistances[Layer::standard] = 0;
        step();
        const View view = camera.view(camera.pixelSize());
        for (const MeshRenderer* speck : specks) {
            // The plain answer, worked out from the camera's current view for this speck alone, is
            // what culling by patches has to match.
            const bool expected = view.reaches(speck->bounds(), speck->object().layer()) && view.holds(speck->bounds());
            EXPECT_EQ(speck->isVisible(), expected)
                << "turn " << turn << " at " << speck->object().position().x << "," << speck->object().position().z;
            seen += expected;
        }
    }
    // Guards against a run in which nothing is in sight and the comparisons hold trivially.
    EXPECT_GT(seen, 100);
}

TEST_F(RendererTest, APrivateMaterialIsCopiedOnceSurvivesASwapAndIsNotSharedWithClones)
{
    MeshRenderer& speck = addSpeck({});
    const auto shared = Asset<Material>::load("basic/lit");
    speck.setMaterial(shared);
    // The private copy is made here already: the red set next ends up in own[0], as the clone's
    // color shows.
    const auto own = speck.materials();
    speck.material().setColor(Color::red);
    EXPECT_EQ(shared->color(), Color::white);

    speck.setMaterials({shared});
    speck.setMaterials(own);
    EXPECT_EQ(&speck.material(), own[0].get());

    Material& cloned = instantiate(speck.object()).get<MeshRenderer>()->material();
    EXPECT_EQ(cloned.color(), Color::red);
    cloned.setColor(Color::blue);
    EXPECT_EQ(speck.material().color(), Color::red);
}

TEST_F(RendererTest, ScreenPointsRaysAndWorldPointsAgree)
{
    auto& camera = make<Camera>();
    camera.fieldOfView = 90;
    // At 90 degrees, half of the 720 pixels of height spans ten units at depth 10, which makes 36
    // pixels a unit: 5 to the right is 180 past the middle, and 10 up is the top edge. The third
    // number is the depth.
    EXPECT_LT(distance(camera.worldToScreen({5, 10, 10}), {640 + 180, 720, 10}), 0.01f);
    EXPECT_LT(camera.worldToViewport({0, 0, -3}).z, 0);

    camera.object().setPosition({3, 4, 5});
    camera.object().setEulerAngles({20, 70, 10});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point = camera.screenToWorld({100, 600, 30});
        EXPECT_LT(distance(camera.worldToScreen(point), {100, 600, 30}), 0.01f);
        const Ray ray = camera.rayThrough({100, 600});
        EXPECT_LT(distance(ray.at(distance(ray.origin, point)), point), 0.01f);
    }
}

TEST_F(RendererTest, EachSceneStartsFromTheDefaultLighting)
{
    load("objects: [{name: air, components: {Environment: {fog: true, fogEnd: 80}}}]");
    EXPECT_EQ(Lighting::current().fogEnd, 80);
    // This scene has no Environment, so fog left over from the first one would show.
    load("objects: []");
    EXPECT_FALSE(Lighting::current().fog);
}

TEST_F(RendererTest, PicturesSurviveEncodingAndBadOnesAreRefused)
{
    const Picture picture{1, 2, {{1, 2, 3, 4}, {200, 100, 50, 255}}};
    EXPECT_EQ(Picture::decode(picture.encodePng())->pixels, picture.pixels);
    // JPEG loses detail, so the pixels cannot be compared as they are for PNG.
    EXPECT_EQ(Picture::decode(picture.encodeJpeg())->height, 2);
    EXPECT_FALSE(Picture::decode(std::vector<std::uint8_t>{1, 2, 3}));

    EXPECT_TRUE(picture.save(userFolder + "/new/folder/a.png"));
    // The line above made a.png a file, so it cannot serve as a folder.
    EXPECT_FALSE(picture.save(userFolder + "/new/folder/a.png/b.png"));
    EXPECT_FALSE(Picture{}.save(userFolder + "/empty.png"));
}

} // namespace
