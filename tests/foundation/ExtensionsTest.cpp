/*
 * Checks the helpers for text, durations, the object tree and local files by their exact results,
 * mostly at the edges of each rule. The files test moves the process's working directory into the
 * user folder, then builds and removes a folder tree there.
 */
#include "foundation/build/vrxBuildHelper.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/extensions/TimeSpanExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/files/LocalStorage.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, TextsAreRecasedCountedAndHashed)
{
    using namespace StringExtensions;
    // A hyphen starts a new word, an apostrophe does not.
    EXPECT_EQ(ToTitleCase("the CAT's well-worn hat"), "The Cat's Well-Worn Hat");
    EXPECT_EQ(ToCamelCase("camelCase"), "camel Case");
    // A run of capitals stays together up to the one that begins a lower-case word, so the split
    // falls before the W.
    EXPECT_EQ(ToCamelCase("ABCWord"), "ABC Word");
    EXPECT_EQ(ToCamelCase("readXMLFile2"), "read XML File 2");
    // Matches do not overlap: they are taken at 0 and 2, and the last letter is left over.
    EXPECT_EQ(CountString("aaaaa", "aa"), 2);
    EXPECT_EQ(GetStableHashCode(""), 757602046);
    EXPECT_EQ(GetStableHashCode("abc"), -320589142);
    EXPECT_EQ(vrxBuildHelper::ReplaceStringWithVersionAndPlatform("$p/$v/$fv/$abvc/$r/$p"),
              "XboxOne/v1.0.1/1.0.1.1/10000011/4586ebc4/XboxOne");
}

TEST_F(ExtensionsTest, ADurationShowsItsTwoLargestUnits)
{
    // Only the unit directly below the largest can be second. 3605 is an hour and five seconds,
    // but its minutes are 0, so the seconds are not shown in their place.
    const std::pair<double, const char*> cases[] = {
        {0.4, "0 seconds"},           {-90, "0 seconds"}, {1, "1 second"},
        {90, "1 minute, 30 seconds"}, {3605, "1 hour"},   {7530, "2 hours, 5 minutes"},
        {90000, "1 day, 1 hour"},     {259260, "3 days"}, {-90000, "-1 day, -1 hours"}};
    for (const auto& [length, text] : cases)
        EXPECT_EQ(TimeSpanExtensions::ToNiceLongString(std::chrono::duration<double>(length)), text);
}

TEST_F(ExtensionsTest, AChildIsFoundDepthFirst)
{
    // The inner b comes before the outer one, although its parent is inactive. The starting object
    // is compared first, and case matters.
    load("objects: [{name: box, children: [{name: a, active: false, children: [{name: b}, {name: box}]}, {name: b}]}]");
    EXPECT_EQ(TransformExtensions::FindChildRecursively(at("box"), "b")->path(), "box/a/b");
    EXPECT_EQ(TransformExtensions::FindChildRecursively(at("box"), "box")->path(), "box");
    EXPECT_FALSE(TransformExtensions::FindChildRecursively(at("box"), "B"));
}

TEST_F(ExtensionsTest, FilesGetTheirFoldersAndARelativePathStaysRelative)
{
    using namespace LocalStorage;
    std::filesystem::current_path(userFolder);
    SaveString("a//b/c", "longer text");
    // Two bytes replace eleven characters, so nothing of the longer text may remain behind them.
    SaveBytes(GetFullPath("a/b/c"), {0, 255});
    CreateFolder("a/b/sub/");
    EXPECT_EQ(ReadBytes("a/b/c"), (Bytes{0, 255}));
    EXPECT_THAT(GetAllFilesAtPath("a/b"), testing::ElementsAre("a/b/c"));

    EXPECT_THROW(SaveString("a/b/c/d", "below a file"), std::system_error);
    EXPECT_EQ(logged("Exception caught creating directory [a/b/c]"), 1);
    // Linux lets this device be opened but fails writes as a full disk does, so the error must be
    // noticed after opening.
    EXPECT_THROW(SaveString("/dev/full", "no room"), std::system_error);

    DeleteFolder("a");
    // Deleting, reading or listing what is already gone does not throw.
    DeleteFileAtPath("a/b/c");
    EXPECT_EQ(ReadString("a/b/c"), "");
    EXPECT_TRUE(GetAllFilesAtPath("a").empty());
}

} // namespace
