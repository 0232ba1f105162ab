#include "engine/content/Content.h"
#include "engine/widgets/Graphic.h"
#include "support/EngineTest.h"
#include "ui/fades/faderManager.h"

namespace {

class FadesTest : public EngineTest {
protected:
    // The shipped fader, and beside it whatever else the scene needs.
    Image& loadFader(const std::string& reveal, const std::string& others = "")
    {
        load("objects: [{use: ui/fader, with: {reveal: " + reveal + "}}" + others + "]");
        return *faderManager::fader->get<Image>();
    }
};

TEST_F(FadesTest, AFadeToASceneRunsOnGameTimeAndLoadsAQuarterSecondAfterItEnds)
{
    Content::addFile("scenes/next.yaml", "objects: []");
    Image& image = loadFader("true");
    run(1.1);
    EXPECT_FALSE(faderManager::fader->IsDoingFade());
    EXPECT_LE(image.color.a, 0);
    EXPECT_GT(image.color.a, -0.05f);
    EXPECT_FALSE(image.blocksPointer);

    faderManager::fader->fadeToScene("next");
    EXPECT_TRUE(image.blocksPointer);
    run(0.5);
    const float halfway = image.color.a;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    Time::setScale(0);
    run(3);
    EXPECT_EQ(image.color.a, halfway);
    EXPECT_EQ(Scenes::current(), "test");

    Time::setScale(1);
    run(0.55);
    EXPECT_FALSE(faderManager::fader->IsDoingFade());
    EXPECT_GE(image.color.a, 1);
    EXPECT_TRUE(image.blocksPointer);
    run(0.15);
    EXPECT_EQ(Scenes::current(), "test");
    run(0.1);
    EXPECT_EQ(Scenes::current(), "next");
}

TEST_F(FadesTest, FadesTurnBackWhereTheyAreAndScheduledOnesCountFromTheStart)
{
    // Listed out of order: each delay counts from the first run, not from the fade before it.
    Image& image = loadFader("true", ", {components: {automaticFade: {fades: [{delay: 4, fadeType: fadeIn}, "
                                     "{delay: 2, fadeType: fadeOut}]}}}");
    double now = 0;
    const auto alphaAt = [&](double seconds) {
        run(seconds - now);
        now = seconds;
        return image.color.a;
    };
    EXPECT_LE(alphaAt(1.9), 0);
    EXPECT_NEAR(alphaAt(2.5), 0.5f, 0.05f);
    EXPECT_GE(alphaAt(3.9), 1);
    EXPECT_NEAR(alphaAt(4.5), 0.5f, 0.05f);

    // Back out from half way, then in again from where it got to.
    faderManager::fader->doFadeOut();
    EXPECT_NEAR(alphaAt(4.75), 0.75f, 0.05f);
    faderManager::fader->doFadeIn();
    EXPECT_NEAR(alphaAt(5), 0.5f, 0.05f);

    // From clear, one dark frame and then the way back in.
    alphaAt(6);
    faderManager::fader->alphaOneFadeIn();
    step();
    EXPECT_NEAR(image.color.a, 1, 0.02f);
    run(0.5);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
}

} // namespace
