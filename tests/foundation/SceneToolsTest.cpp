/*
 * Tries out separate scene helpers: the start-up chain, platform switches for objects and
 * components, nested templates with their layers file, and the movie recorder. A test writes its
 * scenes or settings as text, loads them, steps a few frames and inspects the objects, files or
 * random draws that result. Some of the state belongs to the process, such as the split-screen
 * question and the working folder, so tests set it themselves.
 */
#include "engine/content/Content.h"
#include "engine/render/Picture.h"
#include "foundation/application/VRXApplication.h"
#include "foundation/capture/EditorMovieCreator.h"
#include "foundation/files/LocalStorage.h"
#include "foundation/switches/PlatformComponentStateHandler.h"
#include "foundation/templates/VRXNestedTemplate.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

struct SceneToolsTest : EngineTest {
    // The split-screen question is the process's, and outlasts an engine.
    SceneToolsTest() { PlatformComponentStateHandler::m_IsInSplitScreenMode = {}; }
};

TEST_F(SceneToolsTest, TheConsoleStartUpChainLeadsToItsMenuAndIsInertThere)
{
    const char* both = "objects: [{name: a, components: {ConsoleManagerLoadNextScene: {}, PreMainMenuScript: {}}}]";
    Content::addFile("scenes/scConsoleManagersInit.yaml",
                     "objects: [{name: a, components: {ConsoleManagerLoadNextScene: {}}}]");
    Content::addFile("scenes/scPreMainMenu.yaml", both);
    // The last scene holds the same two components as the one before it. If either acted here,
    // another load would begin, and the current scene or isLoading would tell.
    Content::addFile("scenes/scMainMenu.yaml", both);
    load("objects: []");
    VRXApplication::LoadLevel("scConsoleManagersInit");
    // The name is already the new one before any frame has run.
    EXPECT_EQ(VRXApplication::loadedLevelName(), "scConsoleManagersInit");
    step(3);
    EXPECT_EQ(Scenes::current(), "scMainMenu");
    EXPECT_FALSE(Scenes::isLoading());
}

TEST_F(SceneToolsTest, ADesktopHidesOnlyWhatIsFlaggedForIt)
{
    // A desktop hides touch and shows its alternate, keys. The Android flag on rich does not
    // apply, so rich stays and its alternate goes instead, destroyed because of m_Destroy.
    load(R"(objects:
      - {name: touch, components: {DisableSceneObject: {m_HideOnPC: true, m_AlternateObject: /keys}}}
      - {name: keys, active: false}
      - {name: rich, components: {DisableSceneObject: {m_HideOnAndroid: true, m_Destroy: true, m_AlternateObject: /cheap}}}
      - {name: cheap})");
    step();
    EXPECT_TRUE(!at("touch").isActive() && at("keys").isActive() && at("rich").isActive());
    EXPECT_FALSE(Scenes::find("cheap"));
}

TEST_F(SceneToolsTest, AlternateComponentsNeedTheDeviceFlagAndSplitScreen)
{
    load(R"(objects:
      - name: a
        components:
          dontDestroy: {}
          dontDestroy#2: {}
          PlatformComponentStateHandler: {m_HideOnPC: true, m_HideOnSplitScreen: true,
            m_PrimaryComponents: ["."], m_AlternateComponents: [~, ".#2"]})");
    auto& handler = *at("a").get<PlatformComponentStateHandler>();
    const auto enabledWith = [&](std::function<bool()> splitScreen) {
        // The handler makes its choice when it is enabled, so each new answer needs a switch off
        // and on again.
        handler.m_IsInSplitScreenMode = splitScreen;
        handler.setEnabled(false);
        handler.setEnabled(true);
        return std::pair(at("a").component(0).isEnabled(), at("a").component(1).isEnabled());
    };
    // A question that throws counts as no split screen, so the primary component stays on although
    // the device flag matches.
    EXPECT_EQ(enabledWith([]() -> bool { throw std::runtime_error("broken"); }), std::pair(true, false));
    EXPECT_EQ(enabledWith([] { return true; }), std::pair(false, true));
    // The list was loaded with an empty first entry, which the handler has dropped.
    EXPECT_EQ(handler.m_AlternateComponents.size(), 1u);
}

TEST_F(SceneToolsTest, ANestedTemplateKeepsOnlyWhatItSpawnsAndDrawsSparingly)
{
    load(R"(objects:
      - name: spot
        at: [1, 2, 3]
        children: [{name: stray}]
        components: {VRXNestedTemplate: {m_Templates: [{name: rock, active: false, at: 5, scale: 2}]}})");
    step();
    ASSERT_EQ(at("spot").childCount(), 1);
    // The copy sits at the spot's 1, 2, 3 and not at the template's own 5.
    EXPECT_EQ(Scenes::find("rock(Clone)")->position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(logged("NestedTemplate [ spot ] has been serialized with a child object [ stray ]!"), 1);

    VRXNestedTemplate& nested = *at("spot").get<VRXNestedTemplate>();
    Random::seed(1);
    // These values serve as a ruler. After reseeding, the value that follows ChooseRandomTemplate
    // shows how many draws it took: draws[2] means two, draws[0] none. A change in that number
    // would shift every later draw from the same stream.
    const float draws[] = {Random::value(), Random::value(), Random::value()};
    const auto nextDraw = [&] {
        Random::seed(1);
        nested.ChooseRandomTemplate();
        return Random::value();
    };
    EXPECT_EQ(nextDraw(), draws[2]);
    // A chance of 0 still costs one draw, but no second one to pick a template. An empty list
    // costs none, so it must be noticed before the chance is rolled.
    nested.m_SpawnChance = 0;
    EXPECT_EQ(nextDraw(), draws[1]);
    nested.m_Templates.clear();
    EXPECT_EQ(nextDraw(), draws[0]);
}

TEST_F(SceneToolsTest, TheLayersFileAddsToAndReplacesTheDefaultLayer)
{
    const char* path = "resources/VRXNestedTemplate/Settings/Layers.json";
    VRXNestedTemplateHelper& helper = VRXNestedTemplateHelper::Instance();
    EXPECT_EQ(helper.m_Layers.begin()->second.name, "Default");
    Content::addFile(path, R"({"Layers": []})");
    helper.LoadLayers();
    EXPECT_EQ(logged("Version is missing"), 1);

    // Of the three entries, the one without a guid is skipped, Base takes the default layer's
    // place and Plants is added, which leaves 2. A guid is stored in lower case with dashes and
    // without braces. Color 255 becomes blue 255 with full alpha, so the lowest byte is blue.
    Content::addFile(path, R"({"Version": 1, "Layers": [{"name": "Broken"},
        {"guid": "00000000-0000-0000-0000-000000000000", "name": "Base", "color": 255},
        {"guid": "{ABCDEF01000000000000000000000002}", "name": "Plants", "color": 65280}]})");
    helper.LoadLayers();
    EXPECT_EQ(helper.m_Layers.size(), 2u);
    EXPECT_EQ(helper.m_Layers.begin()->second.color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(helper.m_Layers.at("abcdef01-0000-0000-0000-000000000002").name, "Plants");
}

struct MovieTest : EngineTest {
    // The recorder needs frames that are really drawn, so this fixture asks for an offscreen
    // display.
    MovieTest() : EngineTest({.display = Settings::Display::offscreen, .sound = Settings::Sound::none}) {}

    static Picture shot(const char* file) { return Picture::decode(LocalStorage::ReadBytes(file)).value(); }
};

TEST_F(MovieTest, RecordsNumberedPicturesAtAFixedStepIntoANewFolder)
{
    std::filesystem::current_path(userFolder);
    // With film1 taken, the recorder has to move on to film2.
    LocalStorage::CreateFolder("film1/");
    load(R"(objects:
      - name: studio
        components:
          Camera: {clear: color, background: 00ff00, target: &texture {target: [16, 8]}}
          EditorMovieCreator: {m_OutputFolder: film, m_DoRecording: true, m_HRes: 64, m_VRes: 48, m_SizeMultiplier: 2,
            m_FirstRecordFrame: 3, m_LastRecordFrame: 4, m_CameraTexture: *texture})");
    auto& creator = *at("studio").get<EditorMovieCreator>();
    step(2);
    EXPECT_FLOAT_EQ(Time::delta(), 1.f / 25);
    // Frame 3 was captured before this, from the screen at 64 * 2 = 128 pixels wide, and kept its
    // own number. Frame 4 now comes from the 16 by 8 texture and is numbered from the first
    // recorded frame: 4 - 3 = 1, hence shot_0001.
    creator.m_CaptureFromTexture = creator.m_StartCaptureFileAtZero = true;
    step(2);
    EXPECT_THAT(LocalStorage::GetAllFilesAtPath("film2"),
                testing::ElementsAre("film2/shot_0001.png", "film2/shot_0003.png"));
    EXPECT_EQ(shot("film2/shot_0003.png").width, 128);
    EXPECT_EQ(shot("film2/shot_0001.png").pixels, std::vector(16 * 8, Color32{0, 255, 0, 255}));

    creator.m_RecordingPaused = true;
    step(2);
    EXPECT_FLOAT_EQ(Time::delta(), 0.1f);
}

} // namespace
