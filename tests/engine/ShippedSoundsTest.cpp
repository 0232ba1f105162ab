/*
 * Renders the scores of the clips in the AudioClip folder and checks their loudness and their
 * edges. forEach loads the clips by name and hands a test either the songs or the other sounds;
 * peak and steepestStep each reduce samples to one number to compare with a limit. Sounds are
 * rendered whole, songs in excerpts.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Synthesiser.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"

using synth::Synthesiser;

namespace {

class ShippedSounds : public EngineTest {
protected:
    template <class Check>
    static void forEach(bool songs, Check check)
    {
        for (const std::string& name : Content::names(AudioClip::folder)) {
            SCOPED_TRACE(name);
            if (const auto clip = Asset<AudioClip>::load(name); clip->score()->song == songs)
                check(clip->score());
        }
    }

    // NaN counts as too loud.
    static float peak(std::span<const float> samples)
    {
        float highest = 0;
        // Both comparisons are false for NaN, so the negated test lets it in and it becomes
        // infinity, which no later sample can lower. An empty span gives 0.
        for (const float *at = samples.data(), *end = at + samples.size(); at != end; ++at)
            if (!(*at <= highest && -*at <= highest))
                highest = std::isnan(*at) ? infinity : std::abs(*at);
        return highest;
    }

    static float steepestStep(std::span<const float> samples)
    {
        float steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        return steepest;
    }
};

} // namespace

TEST_F(ShippedSounds, SoundsAreAudibleAndNeitherClipNorClick)
{
    forEach(false, [](const auto& score) {
        const std::vector<float> rendered = Synthesiser::renderWhole(score);
        const std::span samples(rendered);
        EXPECT_THAT(peak(samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.96f)));
        if (score->seamless) {
            // A seamless sound is judged at its joint, from the last sample back to the first:
            // with a usual step of 0.02 the jump may be 0.025. Taking 500 samples from either end
            // requires a sound at least that long.
            const float usualStep = std::max(steepestStep(samples.first(500)), steepestStep(samples.last(500)));
            EXPECT_LE(std::abs(samples.back() - samples.front()), 1.2f * usualStep + 0.001f);
        } else {
            EXPECT_LT(peak(samples.first(2)), 0.01f);
            EXPECT_LT(peak(samples.last(8)), 0.005f);
        }
    });
}

// Whole songs would take too long; the middle is where all their tracks play.
TEST_F(ShippedSounds, SongsAreLongEnoughAndEvenlyLoudAndEndInSilence)
{
    forEach(true, [](const auto& score) {
        EXPECT_GE(score->seconds(), 60);
        EXPECT_LT(peak(Synthesiser(score).render(1, false)), 0.1f);
        const float middle = peak(Synthesiser(score, score->seconds() / 2).render(synth::blocksIn(4), false));
        EXPECT_THAT(middle, testing::AllOf(testing::Gt(0.15f), testing::Lt(0.75f)));
        // Starts 2 before the score's end, so that the last samples rendered show how the song
        // dies away.
        const std::vector<float> end = Synthesiser(score, score->seconds() - 2).render(synth::blocksIn(3), false);
        EXPECT_LT(peak(std::span(end).last(8)), 0.005f);
    });
}
