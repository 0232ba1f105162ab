/*
 * Follows a sceneObjectsManager and the objects it keeps through a series of scene loads. The
 * manager starts in a hub scene, detaches what it carries, and shows or hides it by the name of
 * the scene that is entered. The last steps load a rival manager and then destroy the first one.
 */
#include "engine/content/Content.h"
#include "foundation/persistence/sceneObjectsManager.h"
#include "support/EngineTest.h"

namespace {

// A hub like the first scene's: a carried object, a canvas that has no interface manager, and a kept one.
constexpr const char* hub = R"(objects:
  - name: keeper
    components:
      sceneObjectsManager:
        carryObjects: [hud, PlayerUICanvas]
        persistentObjects: [jukebox]
        inactiveScenes: [quiet, both]
        activeScenes: [loud, both]
    children:
      - {name: hud}
      - {name: PlayerUICanvas}
      - {name: jukebox, components: {dontDestroy: }})";

struct SceneObjectsTest : EngineTest {
    SceneObjectsTest()
    {
        for (const char* scene : {"quiet", "loud", "both", "plain"})
            Content::addFile(fmt::format("scenes/{}.yaml", scene), "objects: []");
        // The hub under another name, so that loading it brings a second manager while the first
        // still lives.
        Content::addFile("scenes/again.yaml", hub);
    }

    bool shown(std::string_view name) { return at(name).isActive(); }
};

TEST_F(SceneObjectsTest, CarriedObjectsFollowTheSceneListsAndKeptOnesAlwaysRun)
{
    load(hub);
    ASSERT_TRUE(sceneObjectsManager::objManager);
    EXPECT_EQ(at("hud").parent(), nullptr);

    // The order matters: plain is on neither list and leaves the carried objects as they were,
    // hidden after quiet but shown after loud. both is on the two lists, and there hiding wins.
    const std::pair<const char*, bool> visits[] = {
        {"quiet", false}, {"plain", false}, {"loud", true}, {"plain", true}, {"both", false}};
    for (const auto& [scene, carriedShown] : visits) {
        loadScene(scene);
        EXPECT_EQ(shown("hud"), carriedShown) << scene;
        EXPECT_EQ(shown("PlayerUICanvas"), carriedShown) << scene;
        EXPECT_TRUE(shown("jukebox")) << scene;
    }

    const Ref<sceneObjectsManager> first = sceneObjectsManager::objManager;
    loadScene("again");
    EXPECT_EQ(sceneObjectsManager::objManager, first);
    EXPECT_EQ(logged("A SCENEOBJECTSMANAGER OBJECT WAS DESTROYED"), 1);

    // The references are taken before the manager goes. Each turns false once its object is
    // destroyed, which shows that the manager takes the carried and persistent objects with it.
    std::vector<Ref<SceneObject>> kept;
    for (const char* name : {"hud", "PlayerUICanvas", "jukebox", "keeper"})
        kept.push_back(at(name));
    first->destroySelf();
    step();
    for (const Ref<SceneObject>& each : kept)
        EXPECT_FALSE(each);
    EXPECT_FALSE(sceneObjectsManager::objManager);
}

} // namespace
