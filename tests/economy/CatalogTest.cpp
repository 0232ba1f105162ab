/*
 * Checks how scan records are stored, listed, shown as models and sold. Records made by the
 * fixture go into the catalog page, which keeps the newest first and writes them to the save, from
 * where the save system can load them again. The pages and the sell screen read that same list, so
 * a change made through one shows in the other. Tests that need the catalog must call loadWith
 * first, because the page exists only once its scene is loaded.
 */
#include "EconomyTest.h"
#include "economy/catalog/scanModel.h"
#include "economy/catalog/sellScans.h"
#include "economy/currency/chunksManager.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Text.h"
#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveSystem.h"

namespace {

using testing::ElementsAre;
using CatalogTest = EconomyTest;

TEST_F(CatalogTest, ARecordKeepsItsStoredLayout)
{
    scanInfo scan;
    scan.name = "A";
    scan.value = 7;
    scan.rare = true;
    scan.attempt = 2;
    scan.lighting = scanInfo::EnvironmentLighting(3, 1, {1.5f, 0.5f, 0, 1}, Color::red, Color::green, Color::blue);
    RecordSerializer written;
    scan.Serialize(written);
    // clang-format off
    const Bytes expected{1, 0, 0, 0, 'A',  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  7, 0, 0, 0,  1,  0, 0, 0, 0,
                         255, 255, 255, 255,  3, 0, 0, 0,  0, 0, 128, 63,
                         255, 127, 0, 255,  0, 255, 0, 255,  255, 0, 0, 255,  0, 0, 255, 255,  2, 0, 0, 0};
    // clang-format on
    EXPECT_EQ(written.ByteArray(), expected);

    // Reading the bytes and writing them again covers each stored field in both directions without
    // comparing the fields one by one.
    RecordSerializer reader(expected), again;
    scanInfo read;
    read.Deserialize(reader);
    read.Serialize(again);
    EXPECT_EQ(again.ByteArray(), expected);

    // A damaged save's intensity that is no number reads as full light.
    Bytes damaged = expected;
    // The four bytes from index 34 hold the ambient intensity. They are replaced in place, so the
    // length and the other fields stay sound and only this value is damaged.
    std::ranges::copy(Bytes{0, 0, 192, 127}, damaged.begin() + 34);
    RecordSerializer damagedReader(damaged);
    scanInfo mended;
    mended.Deserialize(damagedReader);
    ASSERT_TRUE(mended.lighting);
    EXPECT_EQ(mended.lighting->ambientIntensity, 1);
}

TEST_F(CatalogTest, CommonScansAreUniqueByNameAndRemovalTakesTheOldest)
{
    loadWith();
    catalogPage& catalog = *catalogPage::catalog;
    // createNewScan returns true when a common scan of that name is already owned, and then adds
    // nothing, even at another value such as 25. Rare scans are exempt, so gem goes in twice.
    EXPECT_FALSE(catalog.createNewScan(record("gem", 200, true)));
    EXPECT_FALSE(catalog.createNewScan(record("fern")));
    EXPECT_TRUE(catalog.createNewScan(record("fern", 25)));
    EXPECT_FALSE(catalog.createNewScan(record("gem", 200, true)));
    // Loading again shows that the list was saved as it grew, and not only held in memory.
    saveSystem::saveSys->LoadScans();
    EXPECT_THAT(ownedNames(), ElementsAre("gem", "fern", "gem"));

    // A record must match in value too, so 201 finds nothing. Of two equal gems the one at the
    // back goes, which is the older, since new scans enter at the front.
    EXPECT_FALSE(catalog.removeScanByData(record("gem", 201, true)));
    EXPECT_TRUE(catalog.removeScanByData(record("gem", 200, true)));
    EXPECT_THAT(ownedNames(), ElementsAre("gem", "fern"));
}

TEST_F(CatalogTest, PagesAreCountedByEightAndNeverNone)
{
    loadWith();
    catalogPage& catalog = *catalogPage::catalog;
    // Adding a scan and removing it makes the page refresh with an empty list, which must still
    // count as one page and not as 1/0.
    catalog.createNewScan(record("only"));
    catalog.removeScanByPosition(0);
    EXPECT_EQ(catalog.pageText->text, "Page 1/1");
    for (int i = 0; i < 9; ++i) {
        catalog.createNewScan(record(std::to_string(i)));
        // Eight scans, i from 0 to 7, fill the first page. The ninth, at i = 8, opens the second.
        EXPECT_EQ(catalog.pageText->text, i < 8 ? "Page 1/1" : "Page 1/2") << i;
    }
}

TEST_F(CatalogTest, LoadingDropsOlderKeysAndKeepsTheSoundPartOfACutList)
{
    loadWith();
    for (const char* name : {"cut", "whole"})
        catalogPage::catalog->createNewScan(record(name));
    Bytes stored = *saveManager::GetBytes("ScanDataV3");
    // The newest scan is stored first, so the ten bytes cut from the end belong to "cut", the
    // older one. "whole" comes before the damage and must survive it, with one logged error.
    stored.resize(stored.size() - 10);
    saveManager::SetBytes("ScanDataV3", stored);
    saveManager::SetString("ScanData", "old");
    saveManager::SetString("ScanDataV2", "old");

    saveSystem::saveSys->LoadScans();
    EXPECT_THAT(ownedNames(), ElementsAre("whole"));
    EXPECT_EQ(logged("Exception deserializing scan data ["), 1);
    EXPECT_FALSE(saveManager::HasKey("ScanData") || saveManager::HasKey("ScanDataV2"));
}

TEST_F(CatalogTest, AModelIsATemplateOrAPieceOfOne)
{
    Content::addFile("templates/test/testMound.yaml",
                     "{components: {scannableObject: }, children: [{name: moss, components: {scannableObject: }}]}");
    // A path can end in a template, whose copy is marked (Clone), or in a child inside one, which
    // is made without the mark. Copy numbers such as (2) are ignored. When only the third try
    // finds a model, the path is rewritten in reverse and attempt becomes 2. A path that leads
    // nowhere makes nothing and stays as it was.
    const struct {
        std::string path, model, pathAfter;
    } cases[]{
        {"planet/land/testMound (2)/", "testMound(Clone)", "planet/land/testMound (2)/"},
        {"testMound/moss (1)/", "moss", "testMound/moss (1)/"},
        {"testMound/between/geode/", "geode(Clone)", "geode/between/testMound"},
        {"nothing/here/", "", "nothing/here/"},
        {"", "", ""},
    };
    for (const auto& [path, model, pathAfter] : cases) {
        scanInfo scan;
        scan.templatePath = path;
        const Ref<SceneObject> made = scanModel::create(scan);
        step();
        EXPECT_EQ(made ? made->name() : "", model) << path;
        EXPECT_EQ(scan.templatePath, pathAfter);
        EXPECT_EQ(scan.attempt, path == pathAfter ? 0 : 2);
    }
}

TEST_F(CatalogTest, TheShownModelTurnsButIsNoPartOfTheWorld)
{
    loadWith();
    scanInfo scan = record("gem");
    scan.templatePath = "geode/";
    catalogPage::catalog->updateInfoBox(&scan);
    // With time stopped the model must still turn, so its 72 degrees in one second come from
    // unscaled time.
    Time::setScale(0);
    run(1);

    const SceneObject& model = at("geode(Clone)");
    EXPECT_NEAR(model.eulerAngles().y, 72, 3);
    EXPECT_EQ(model.layer(), Layer::named("scanCamera"));
    // Search::all takes in inactive parts too, so a collider that was merely switched off would
    // also fail this.
    EXPECT_FALSE(model.getBelow<Collider>(Search::all));
    EXPECT_FALSE(Scenes::findWithTag("Scan"));
}

TEST_F(CatalogTest, SellingTheLastScanOfAPageTurnsBackAndNoScanIsPaidTwice)
{
    loadWith("  - {use: kit/canvas, children: [{use: economy/sellScans}]}");
    sellScans& page = *Scenes::find<sellScans>();
    // The loop makes one scan more than the page has slots, so the oldest, "0" at value 10, stands
    // alone on the second page.
    for (int i = 0; i <= countOf(page.scans); ++i)
        catalogPage::catalog->createNewScan(record(std::to_string(i), 10 + i));
    page.refreshPage();
    page.doRightArrow();
    page.clickedOnScan(0);
    page.sellSingleScan();
    // The second sale has no selection left and must pay nothing. The page is empty by now, so the
    // view has turned back and its first slot shows the newest scan, "7".
    page.sellSingleScan();
    EXPECT_EQ(chunksManager::chunks, 10);
    EXPECT_EQ(page.scans[0].slotText->text, "7 - ");

    page.clickedOnScan(0);
    // The chosen scan leaves the catalog behind the page's back. Selling must notice that it is
    // gone, or it would be paid for without being owned.
    catalogPage::catalog->removeScanByPosition(0);
    page.sellSingleScan();
    EXPECT_EQ(chunksManager::chunks, 10);
}

} // namespace
