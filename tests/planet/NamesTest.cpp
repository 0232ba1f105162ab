/*
 * Draws names under fixed seeds and checks their shape, then the edge cases: a species that is not
 * known, letter runs that get replaced, and tree ids outside the table.
 */
#include "planet/names/nameGenerator.h"
#include "planet/names/scanNames.h"
#include "planet/names/treeScanCreator.h"
#include "support/EngineTest.h"

using testing::MatchesRegex;

using NamesTest = EngineTest;

TEST_F(NamesTest, EachKindKeepsItsShape)
{
    auto& names = make<nameGenerator>();
    for (int seed = 0; seed < 300; ++seed) {
        Random::seed(seed);
        EXPECT_THAT(names.getPlanetName(), MatchesRegex("[A-Z][aeiouy][a-z]{2,7} "));
        EXPECT_THAT(names.getSystemName(), MatchesRegex("[A-Z][a-z]{3,10}  System"));
        EXPECT_THAT(scanNames::name("Fossil"), MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
        EXPECT_THAT(scanNames::stem("Tech", 2), MatchesRegex(".* .*(th|ng|ps|sp|ch|sh|sk|st|ts|sc|ll)"));
    }
}

TEST_F(NamesTest, AnUnknownSpeciesGetsNothingAndDrawsNothing)
{
    // The copy is taken before the calls, so equal next numbers at the end prove that neither call
    // drew from the global stream.
    RandomStream untouched = Random::global();
    EXPECT_EQ(scanNames::name("Plant"), "");
    EXPECT_EQ(scanNames::dataType("Cloud", SceneObject::create("wisp")), "");
    EXPECT_EQ(logged("wisp was not able to determine a species. Species set to: Cloud"), 1);
    EXPECT_EQ(Random::global().next(), untouched.next());
}

TEST_F(NamesTest, FiltersMindCaseAndScansSkipTheLastPair)
{
    // Only lower-case runs change, so the leading capital stays. The last word tells the two
    // filters apart: holo here, homo below.
    EXPECT_EQ(nameGenerator::checkBadBoyWords("Cumacumacum homo"), "Cumacamacam holo");
    EXPECT_EQ(treeScanCreator::checkBadBoyWords("Cumacum homo"), "Cumacam homo");
}

TEST_F(NamesTest, TreeIdsAreClampedToTheFloraTable)
{
    auto& flora = make<treeScanCreator>();
    // Before createTreeScans runs there is nothing to clamp to, so even id 0 gives null.
    EXPECT_EQ(flora.getTreeDataById(0), nullptr);
    flora.createTreeScans();
    EXPECT_EQ(flora.getTreeDataById(-5), &flora.treeScans.at(0));
    EXPECT_EQ(flora.getTreeDataById(99), &flora.treeScans.at(2));
}
