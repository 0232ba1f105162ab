/*
 * Drives the bundle manager against a loopback server and checks whether each bundle comes from
 * the download, the user's cache or the package. A test fills the process-wide bundle table,
 * serves or withholds a manifest, steps the engine until the callbacks have answered, then looks
 * at the server's requests, the recorded failures and the assets that can be loaded. Rows must be
 * added before the manifest is built, because it lists the rows the table holds at that moment.
 * The last test uses the same server to keep a scene transition waiting.
 */
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "foundation/application/VRXApplication.h"
#include "foundation/bundles/vrxAssetBundleManager.h"
#include "foundation/bundles/vrxResources.h"
#include "foundation/files/LocalStorage.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct AssetBundleTest : EngineTest {
    AssetBundleTest()
    {
        // The server's address is known only at run time. Members are built before this body runs,
        // so the server is already there to be asked. The doubled braces are fmt's escape for
        // single ones in the YAML.
        Content::addFile("services.yaml",
                         fmt::format("{{encryptionKey: x, assetBundleUrl: '{}', assetBundleTimeout: 1, storePage: ''}}",
                                     server.url("/files/")));
        // The bundle table, what was loaded from it and a transition cut short are the process's, and outlast an
        // engine.
        vrxResources::ForgetAssetBundles();
        vrxAssetBundleInfo::ASSET_BUNDLES.clear();
        VRXApplication::BlockBlankSceneLoadActivation = false;
        VRXApplication::isInBlankScene = false;
        VRXApplication::OnLevelWasLoadedEvent.clear();
        listen(vrxAssetBundleManager::OnAssetBundleDownloadError,
               [this](const auto& row) { failed.push_back(row.m_BundleName); });
    }

    void addRows(std::initializer_list<const char*> names)
    {
        // The $p in the address becomes the platform's folder, so rocks is requested as
        // /XboxOne/rocks. All rows belong to the scene cave, which is the name the scene tests ask
        // for.
        for (const char* name : names)
            vrxAssetBundleInfo::ASSET_BUNDLES.push_back({1, name, server.url("/$p/"), false, {"cave"}});
    }

    // Lists every row with that hash.
    static std::string manifest(char digit)
    {
        // The hash table is JSON inside a string of the outer JSON, hence the backslash before
        // each inner quote. For the row rocks and the digit a, the inner text maps rocks to a run
        // of 32 letters a.
        std::string hashes;
        for (const vrxAssetBundleData& row : vrxAssetBundleInfo::ASSET_BUNDLES)
            hashes +=
                fmt::format(R"({}\"{}\": \"{}\")", hashes.empty() ? "" : ",", row.m_BundleName, std::string(32, digit));
        return R"({"AssetBundleManifest": "{)" + hashes + R"(}"})";
    }

    auto answer(std::string name)
    {
        // The name is captured by value because the callback runs after this call has returned. A
        // success is recorded as all+, a failure as all-, in order of arrival.
        return [this, name](bool success) { answers.push_back(name + (success ? "+" : "-")); };
    }

    void loadAll()
    {
        // False means that work is still pending, so the answer has to be awaited by stepping.
        EXPECT_FALSE(bundles.LoadAllAssetBundles(answer("all")));
        EXPECT_TRUE(stepUntil([&] { return !answers.empty(); }));
    }

    LoopbackServer server;
    vrxAssetBundleManager& bundles = *vrxAssetBundleManager::Instance();
    std::vector<std::string> answers;
    std::vector<std::string> failed;
};

TEST_F(AssetBundleTest, AChangedBundleIsFetchedOnceCachedAndSearchedFirst)
{
    addRows({"rocks"});
    const std::string file = R"({"motto": "from the bundle", "slate": "{color: ff0000}"})";
    server.serve("/files/", manifest('a'));
    server.serve("/XboxOne/rocks", file);
    // The bundle holds a motto too, so the same path gives the built-in text now and the bundle's
    // text once that has loaded.
    Content::addFile("resources/texts/motto.txt", "built in");
    Content::addFile("resources/texts/other.txt", "also built in");
    EXPECT_EQ(vrxResources::Load("texts/motto"), "built in");

    // True means there is nothing to wait for, whatever the outcome: an unknown name fails at
    // once, and a later request for loaded bundles succeeds at once.
    EXPECT_TRUE(bundles.LoadAssetBundle("unknown", answer("unknown")));
    EXPECT_FALSE(bundles.LoadAssetBundle("rocks", answer("first")));
    EXPECT_FALSE(bundles.LoadAssetBundlesForScene("cave", answer("second")));
    EXPECT_TRUE(stepUntil([&] { return answers.size() == 3; }));
    EXPECT_TRUE(bundles.LoadAllAssetBundles(answer("again")));
    // The scene's request is answered before the earlier one for the single bundle, though both
    // wait for the same download.
    EXPECT_THAT(answers, ElementsAre("unknown-", "second+", "first+", "again+"));
    EXPECT_THAT(server.requests(), ElementsAre("/files/", "/XboxOne/rocks"));
    EXPECT_EQ(LocalStorage::ReadString(userFolder + "/AssetBundles/rocks"), file);

    // A bundle is searched by the last part of the path, whether a slash or a backslash precedes
    // it. An asset that the bundle lacks falls back to the built-in files.
    EXPECT_EQ(vrxResources::Load("texts/motto"), "from the bundle");
    EXPECT_EQ(vrxResources::Load("texts/other"), "also built in");
    EXPECT_TRUE(vrxResources::Load<Material>("stone\\slate"));
    EXPECT_FALSE(vrxResources::Load("texts/none"));
    EXPECT_EQ(logged("Couldnt find the asset [texts/none] aka (none) in any of the [1] asset bundles"), 1);
}

TEST_F(AssetBundleTest, EveryKindOfFailedDownloadStillCompletesTheRequest)
{
    // One row for each way to fail: nothing served, a connection cut, no answer before the
    // timeout, and a body that is no bundle.
    addRows({"missing", "cut", "stalled", "garbage"});
    server.serve("/files/", manifest('a'));
    server.cut("/XboxOne/cut");
    server.stall("/XboxOne/stalled");
    server.serve("/XboxOne/garbage", "<html>");
    bundles.LoadAllAssetBundles(answer("all"));
    // This catches the state in mid-flight, with three rows failed and the last still pending.
    EXPECT_TRUE(stepUntil([&] { return failed.size() == 3 && bundles.GetCurrentAssetBundleProgress() == 0.5f; }));
    // No row names this scene, so nothing counts towards its total although a download is still
    // running.
    bundles.SetCurrentSceneLoadingForLoadingProgress("elsewhere");
    EXPECT_EQ(bundles.GetTotalAssetBundlesToLoadForCurrentLoadingScene(), 0);

    EXPECT_TRUE(stepUntil([&] { return !answers.empty(); }));
    EXPECT_THAT(failed, UnorderedElementsAre("missing", "cut", "stalled", "garbage"));
    // A download that went wrong still ends as a load does; a file that is no bundle does not.
    EXPECT_EQ(logged("!!! Finished loading asset bundle [missing]."), 1);
    EXPECT_EQ(logged("!!! Finished loading asset bundle [garbage]."), 0);
    EXPECT_FALSE(bundles.AreAllAssetBundlesLoadedForScene("cave"));
    EXPECT_EQ(bundles.GetTotalAssetBundlesToLoad(), 0);
    // Not even garbage, whose body did arrive, leaves a file that could later pass for a cached
    // bundle.
    EXPECT_TRUE(LocalStorage::GetAllFilesAtPath(userFolder + "/AssetBundles").empty());
}

TEST_F(AssetBundleTest, UnchangedBundlesComeFromTheCacheOrElseThePackage)
{
    addRows({"cached", "shipped"});
    server.serve("/files/", manifest('a'));
    // The packaged manifest carries the same hashes as the served one, so both rows count as
    // unchanged and the manifest is the only request.
    Content::addFile("streaming/AssetBundles/XboxOne", manifest('a'));
    Content::addFile("streaming/AssetBundles/cached", R"({"a": "package"})");
    Content::addFile("streaming/AssetBundles/shipped", R"({"b": "package"})");
    // This bundle exists in both places with different texts, which shows that the cache goes
    // before the package.
    LocalStorage::SaveString(userFolder + "/AssetBundles/cached", R"({"a": "cache"})");
    loadAll();
    EXPECT_THAT(server.requests(), ElementsAre("/files/"));
    EXPECT_EQ(vrxResources::Load("a"), "cache");
    EXPECT_EQ(vrxResources::Load("b"), "package");
}

TEST_F(AssetBundleTest, WithoutAnyManifestTheDiskIsTriedAndTheRequestCompletes)
{
    // No manifest is served or packaged here. The first row can still be read from the package,
    // the second is nowhere and must be reported.
    addRows({"shipped", "nowhere"});
    Content::addFile("streaming/AssetBundles/shipped", "{}");
    loadAll();
    EXPECT_TRUE(bundles.GotErrorLoadingAssetBundleManifest());
    EXPECT_EQ(logged("Got error downloading manifest"), 1);
    EXPECT_THAT(failed, ElementsAre("nowhere"));
    EXPECT_FALSE(vrxResources::GetAssetBundleWrapper("shipped"));
}

TEST_F(AssetBundleTest, ATransitionWaitsInTheBlankSceneForItsBundles)
{
    addRows({"rocks"});
    // The unanswered manifest keeps the bundle request open, which is what holds the transition in
    // the blank scene.
    server.stall("/files/");
    Content::addFile("scenes/scBlankScene.yaml", "objects: [{name: script, components: {BlankSceneScript: {}}}]");
    Content::addFile("scenes/cave.yaml", "objects: []");
    int arrivals = 0;
    // While this is set the blank scene may load but not become current, so five steps later there
    // is still no scene.
    VRXApplication::BlockBlankSceneLoadActivation = true;
    VRXApplication::LoadLevelThroughBlank("cave", [&] { ++arrivals; });
    step(5);
    EXPECT_EQ(Scenes::current(), "");
    VRXApplication::BlockBlankSceneLoadActivation = false;
    step(10);
    EXPECT_EQ(VRXApplication::loadedLevelName(), "scBlankScene");
    // The bundle can be found nowhere, yet the transition goes on once the attempt is over.
    EXPECT_TRUE(stepUntil([] { return !VRXApplication::isInBlankScene; }));
    EXPECT_EQ(Scenes::current(), "cave");

    // With nothing to wait for: one frame to enter the blank scene, and the target's load begins in its third.
    VRXApplication::LoadLevelThroughBlank("cave");
    step(3);
    EXPECT_EQ(Scenes::current(), "scBlankScene");
    step();
    EXPECT_EQ(Scenes::current(), "cave");
    step();
    EXPECT_FALSE(VRXApplication::isInBlankScene);
    // The callback belongs to the first transition alone; the second must not call it again.
    EXPECT_EQ(arrivals, 1);
}

} // namespace
