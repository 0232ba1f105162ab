/*
 * Plays clips made from short recipes and checks both the sound and the state of the source.
 * Hearing tests use the loopback: listen() steps frame by frame, pulls the samples of that time
 * and boils them down to loudness, pitch and the sharpest jump. Playing tests ask the source alone
 * for its time and whether it plays. The last test feeds in faulty recipes and looks for the
 * message that explains them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"

namespace {

Asset<AudioClip> clipOf(std::string_view recipe)
{
    return Asset<AudioClip>::from(Node::parse(recipe, "test"));
}

// Its length comes out as 2 s, so 0.02 s follows the 1.98 written here.
constexpr std::string_view twoSecondTone = "{layers: {pitch: 100, length: 1.98, sustain: 1}}";

// Peak, steepest step and frequency come from the left channel alone.
struct Heard {
    // Root mean square.
    float left = 0;
    float right = 0;
    float peak = 0;
    // The largest jump between two neighbouring samples. A click shows here even when it is too
    // short to change the loudness.
    float steepestStep = 0;
    // Upward crossings of zero in a second.
    float frequency = 0;
};

class Hearing : public EngineTest {
protected:
    Hearing() : EngineTest({.display = Settings::Display::none, .sound = Settings::Sound::loopback}) {}

    Heard listen(double seconds)
    {
        Heard heard;
        float count = 0;
        for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) {
            step();
            const std::vector<float> samples = AudioSystem::pullLoopback(frameTime);
            // Left and right samples alternate, so count goes up once for a pair.
            for (std::size_t i = 0; i < samples.size(); i += 2, ++count) {
                heard.left += samples[i] * samples[i];
                heard.right += samples[i + 1] * samples[i + 1];
                heard.peak = std::max(heard.peak, std::abs(samples[i]));
                heard.steepestStep = std::max(heard.steepestStep, std::abs(samples[i] - last));
                // One crossing in 0.1 s counts as 10 a second, which is why short measurements of
                // pitch need a wide tolerance.
                heard.frequency += last < 0 && samples[i] >= 0 ? static_cast<float>(1 / seconds) : 0;
                last = samples[i];
            }
        }
        heard.left = std::sqrt(heard.left / count);
        heard.right = std::sqrt(heard.right / count);
        return heard;
    }

    // Once a change has taken effect.
    Heard settled()
    {
        // Thrown away, so that the passage from the old sound to the new does not colour the
        // result.
        listen(0.1);
        return listen(0.1);
    }

    AudioSource& source = make<AudioSource>();
    // Carried from one listen() to the next, so a jump right at a change is noticed as well.
    float last = 0;
};

class Playing : public EngineTest {
protected:
    AudioSource& source = make<AudioSource>();
};

} // namespace

TEST_F(Hearing, AOneShotIsHeardAndFollowsItsSourcesVolumeAndPitch)
{
    EXPECT_EQ(settled().peak, 0);
    source.playOneShot(clipOf(twoSecondTone));
    const Heard full = settled();
    EXPECT_GT(full.left, 0.2f);
    EXPECT_NEAR(full.left, full.right, 0.01f);

    source.volume = 0.25f;
    // Volume, pitch and mute act on a one-shot that is already sounding. The single tone lasts
    // through the test: 0.4 s at pitch 1 and 0.6 s at pitch 2 use 1.6 of its 2 s.
    EXPECT_NEAR(settled().left, full.left / 4, 0.005f);
    source.pitch = 2;
    // Twice the 100 of the recipe; 11 lets the count be off by one crossing.
    EXPECT_NEAR(settled().frequency, 200, 11);
    source.mute = true;
    EXPECT_LT(settled().peak, 0.001f);
    source.mute = false;
    EXPECT_GT(settled().left, 0.04f);
}

TEST_F(Hearing, ASpatialSoundFadesWithDistanceAndComesFromItsSide)
{
    SceneObject& ear = make<AudioListener>().object();
    source.spatial = true;
    source.playOneShot(clipOf(twoSecondTone));
    const auto heardFrom = [&](Vec3 position) {
        source.object().setPosition(position);
        return settled();
    };
    const float near = heardFrom({0, 0, 5}).left;
    EXPECT_GT(near, 0.2f);
    EXPECT_NEAR(heardFrom({0, 0, 42.5f}).left, near / 4, 0.01f);
    EXPECT_LT(heardFrom({0, 0, 81}).peak, 0.001f);

    const Heard fromRight = heardFrom({10, 0, 0});
    EXPECT_GT(fromRight.right, 3 * fromRight.left);
    // The source stays where it is. Turning the listener half round must swap the sides.
    ear.setEulerAngles({0, 180, 0});
    const Heard turned = settled();
    EXPECT_GT(turned.left, 3 * turned.right);
}

TEST_F(Hearing, StartingLoopingPausingSeekingAndDestroyingDoNotClick)
{
    // A pitch of 101 makes 25.25 waves in a loop of 0.25 s, so a bare jump back to the start would
    // land in another part of the wave and be heard as a click.
    source.clip = clipOf("{loop: 0.25, layers: {pitch: 101, fm: [1.3, 0.3], sustain: 1}}");
    source.loop = true;
    // The order matters: each change needs the state the one before it left, and after the last
    // the source must not be used.
    const std::function<void()> changes[] = {[&] { source.play(); }, [&] { source.pause(); }, [&] { source.resume(); },
                                             [&] { source.setTime(0.203f); }, [&] { source.object().destroy(); }};
    for (const auto& change : changes) {
        change();
        // Long enough to pass the loop's seam at least twice while it plays.
        EXPECT_LT(listen(0.62).steepestStep, 0.02f) << "change " << &change - changes;
    }
    EXPECT_LT(settled().peak, 0.001f);
}

TEST_F(Hearing, ManyLoudSoundsAtOnceDoNotClip)
{
    // Started in the same frame, the ten tones line up and their peaks add.
    for (int i = 0; i < 10; ++i)
        source.playOneShot(clipOf(twoSecondTone));
    const Heard heard = settled();
    // A pure sine has a root mean square of 0.707 of its peak. Cutting its tops off pushes that
    // ratio towards 1.
    EXPECT_NEAR(heard.peak, 0.9f, 0.101f);
    // Still a sine, not one with its tops cut off.
    EXPECT_NEAR(heard.left / heard.peak, 0.71f, 0.04f);
}

TEST_F(Hearing, ASongStreamsInStereoAndLoopsWithoutAGap)
{
    // At 120 beats a minute a chord of four beats lasts 2 s, and the tune holds one note through
    // it. The song is thus 4 s long, and three rounds take it over its end twice.
    source.clip = clipOf(R"({tempo: 120, loop: true, form: a, sections: {a: {chords: Am F, play: tune}}, tracks: {
        tune: {instrument: {layers: {sustain: 1}}, notes: 1, step: 4, pan: -0.8}}})");
    source.loop = true;
    source.play();
    // Longer than the stream reads ahead.
    for (int round = 0; round < 3; ++round) {
        for (const float root : {220.f, 349.f}) {
            const Heard bar = listen(2);
            EXPECT_NEAR(bar.frequency, root, 6);
            EXPECT_GT(bar.left, 2 * bar.right);
            EXPECT_LT(bar.steepestStep, 0.02f);
        }
    }
}

TEST_F(Playing, WithoutADeviceClipsKeepRealTime)
{
    // Clips go by real time, so stopped game time must not hold them.
    Time::setScale(0);
    source.clip = clipOf(twoSecondTone);
    EXPECT_NEAR(source.clip->length(), 2, 0.001f);
    source.setTime(0.5f);
    source.play();
    run(0.5);
    EXPECT_NEAR(source.time(), 1, 0.02f);

    source.pause();
    // Paused time does not count. The second that is left then takes 0.5 s at pitch 2: still
    // playing after 0.45 s, over after 0.55 s.
    run(5);
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    source.pitch = 2;
    run(0.45);
    EXPECT_TRUE(source.isPlaying());
    run(0.1);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.object().send("play");
    run(1.25);
    // 1.25 s at pitch 2 covers 2.5 s of the clip, which wraps at 2.
    EXPECT_NEAR(source.time(), 0.5f, 0.04f);
}

TEST_F(Playing, OneShotsOutliveTheClipButNotTheSource)
{
    const Asset<AudioClip> tone = clipOf(twoSecondTone);
    source.playOneShot(tone);
    // Ends the source's own clip and leaves one-shots sounding; stop() ends both.
    source.stopClip();
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.playOneShot(tone);
    source.object().setActive(false);
    // Two rules share the check below: deactivating silences what plays, and an inactive source
    // starts nothing new.
    source.playOneShot(tone);
    EXPECT_FALSE(source.isPlaying());
    source.clip = tone;
    source.playOnEnable = true;
    source.object().setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Playing, AWrongRecipeSaysWhatIsWrong)
{
    // Left open at the end so that a case can add its sections; the outer braces are put round it
    // in the loop below.
    const std::string song = "tempo: 60, form: a, tracks: {tune: {instrument: {layers: {}}}}, sections: ";
    const std::pair<std::string, std::string> cases[] = {
        {"layers: {pitch: 100}", "needs a 'length'"},
        {"layers: {length: 1}", "needs a 'pitch'"},
        {"layers: {pitch: 100, length: 1, lowpas: 5}", "did you mean 'lowpass'"},
        {"layers: {pitch: [100, 0], length: 1}", "a number from"},
        {"layers: {pitch: 100, length: 1}, echo: [0.1, 1, 1]", "a number from 0 to 0.9"},
        {"layers: {pitch: 100, length: 50}", "at most 30 seconds"},
        {song + "{b: {chords: C}}", "unknown section 'a'"},
        {song + "{a: {chords: H7}}", "unknown chord 'H7'"},
        {song + "{a: {chords: C, notes: {tune: C4 Q}}}", "'Q' is not a note"},
        {song + "{a: {chords: C, notes: {tune: C4 D4 E4}}}", "3 beats do not go into a section of 4"}};
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { clipOf("{" + wrong.first + "}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(wrong.second)));
}
