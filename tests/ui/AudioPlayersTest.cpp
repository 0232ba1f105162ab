/*
 * Runs the music and sound-effect players in a small made-up scene and judges them by volume,
 * playing state and how long the sound lasts. The fixture writes the clips and scenes, loads
 * "home" and keeps the music object across loads; the tests then step time and read a speaker.
 * Time left until silence shows which clip is playing and how far in it is, so the waits before a
 * reading matter. The last test turns to the shipped templates instead.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/scene/Callbacks.h"
#include "engine/widgets/Widget.h"
#include "foundation/build/vrxBuildInfo.h"
#include "support/EngineTest.h"
#include "ui/audio/musicManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/options/optionsManager.h"
#include "ui/options/sfxSetting.h"

namespace {

// Clips are told apart by their lengths.
class AudioPlayers : public EngineTest {
protected:
    AudioPlayers()
    {
        // A static outlives a test, and tests below change this one.
        optionsManager::musicValue = 1;
        Content::addFile("sounds/test.set.yaml", R"(
            one: {layers: {pitch: 100, length: 0.98}}
            five: {use: test/one, stretch: 5}
            ten: {use: test/one, stretch: 10})");
        Content::addFile("scenes/elsewhere.yaml", "objects: []");
        // Tests lean on the oddities here: empty entries (~) must be passed over, and of the two
        // sounds named beep the later one, test/one, is the one that plays.
        Content::addFile("scenes/home.yaml", R"(
            objects:
              - name: music
                components:
                  AudioSource: {volume: 0}
                  musicManager:
                    bossMusic: [~, test/one]
                    musicForScenes: [{sceneName: home, musicForScene: [~, test/ten, ~]}]
              - {name: cue, active: false, components: {songTrigger: {songTriggerType: onEnable, specificSong: test/five}}}
              - {name: noCue, active: false, components: {songTrigger: {songTriggerType: onEnable}}}
              - {name: hush, active: false, components: {setMusicVolume: {setDelay: 1}}}
              - name: sfx
                components:
                  AudioSource: {}
                  sfxSetting: {}
                  sfxManager:
                    sounds: [{name: beep, sound: test/ten}, {name: beep, sound: test/one}, {name: mute}]
              - {name: button, components: {onSelectSound: {sfxSoundName: absent}}}
              - {name: late, active: false, components: {AudioSource: {}, delaySound: {sound: test/one, delay: 2}}})");
        loadScene("home");
        music = musicManager::manager();
        speaker = music->get<AudioSource>();
        // Tests load "elsewhere" and go on using both references, so this object has to outlive
        // "home".
        music->object().keepAcrossLoads();
    }

    // Counts real seconds, so it works with game time stopped. It gives up after 20, which is what
    // a looping sound returns; a speaker already silent gives 0.
    float secondsUntilSilent()
    {
        const float start = Time::realNow();
        while (speaker->isPlaying() && Time::realNow() < start + 20)
            step();
        return Time::realNow() - start;
    }

    Ref<musicManager> music;
    Ref<AudioSource> speaker;
};

} // namespace

TEST_F(AudioPlayers, SongsFollowEachOtherThroughSilenceEvenWhilePaused)
{
    Time::setScale(0);
    run(1);
    // The fade-in takes two seconds, so one second in the volume is half of 1.
    EXPECT_NEAR(speaker->volume, 0.5f, 0.03f);
    EXPECT_NEAR(secondsUntilSilent(), 9, 0.1f);
    // Three seconds of pause, then two of fading out.
    run(4.8);
    EXPECT_FALSE(speaker->isPlaying());
    // Now 6 seconds after the song ended: 5 went on the silence, so the next song is 1 second into
    // its fade-in.
    run(1.2);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->volume, 0.5f, 0.06f);

    run(2);
    optionsManager::musicValue = 0.4f;
    step();
    EXPECT_EQ(speaker->volume, 0.4f);
}

TEST_F(AudioPlayers, ASongRequestedDuringAFadeInTakesOverAndItsTriggerIsSpent)
{
    run(1);
    at("cue").setActive(true);
    // The first song, at half volume, takes 1 second to fade out. That leaves test/five 2.2
    // seconds in, past its own fade-in, with 2.8 of its 5 to go; switching the cue off and on must
    // not change that.
    run(3.2);
    EXPECT_EQ(speaker->volume, 1);
    at("cue").setActive(false);
    at("cue").setActive(true);
    EXPECT_NEAR(secondsUntilSilent(), 2.8f, 0.1f);

    at("noCue").setActive(true);
    EXPECT_EQ(logged("A specific song was not added to this script!"), 1);
}

TEST_F(AudioPlayers, AnUnlistedSceneKeepsTheSongAndFreesTheVolume)
{
    run(1);
    loadScene("elsewhere");
    optionsManager::musicValue = 0.8f;
    // The load came halfway through the fade-in, yet one step is enough to reach the option's
    // value.
    step();
    EXPECT_EQ(speaker->volume, 0.8f);
    EXPECT_NEAR(secondsUntilSilent(), 9, 0.1f);

    // Into the fade-out before the next song.
    run(3.5);
    loadScene("elsewhere");
    run(2);
    EXPECT_TRUE(speaker->isPlaying());
}

TEST_F(AudioPlayers, BossMusicLoopsUntilTheFightOrTheSceneEnds)
{
    const std::function<void()> endings[] = {[&] { music->setBossMusicState(false); }, [&] { loadScene("elsewhere"); }};
    for (const auto& endFight : endings) {
        music->setBossMusicState(true);
        run(3);
        // The boss clip lasts about a second, so only looping can reach the helper's limit.
        EXPECT_GT(secondsUntilSilent(), 19);
        endFight();
        // Two seconds fade the boss music out and two play test/ten, leaving 8 of its 10.
        run(4);
        EXPECT_NEAR(secondsUntilSilent(), 8, 0.1f);
        run(6);
        EXPECT_TRUE(speaker->isPlaying());
        // The clip is set during boss music and empty during ordinary songs, which tells the two
        // apart.
        EXPECT_FALSE(speaker->clip);
    }
}

TEST_F(AudioPlayers, DialogueLowersTheMusicWithoutHoldingUpAChangeOfSong)
{
    run(2.1);
    at("hush").setActive(true);
    // Just short of the cue's delay of 1, so the volume must not have moved yet.
    run(0.9);
    EXPECT_EQ(speaker->volume, 1);
    run(2);
    EXPECT_NEAR(speaker->volume, 0.3f, 0.01f);

    // The next line comes before the music has recovered from the last.
    music->dialoguePlaying(false, 0.3f);
    run(0.5);
    music->dialoguePlaying(true, 0.3f);
    run(2);
    EXPECT_NEAR(speaker->volume, 0.3f, 0.01f);

    music->setBossMusicState(true);
    run(2);
    EXPECT_TRUE(speaker->clip);
    EXPECT_NEAR(speaker->volume, 0.3f, 0.01f);
    music->dialoguePlaying(false, 0.3f);
    run(1.1);
    EXPECT_EQ(speaker->volume, 1);
}

TEST_F(AudioPlayers, NamedSoundsOverlapOrCutEachOtherOff)
{
    const Ref<sfxManager> sfx = sfxManager::sfx();
    // Points secondsUntilSilent at the effects instead of the music.
    speaker = sfx->get<AudioSource>();
    sfx->PlayOneShotName("Beep");
    sfx->PlaySingleSoundName("mute");
    sfx->PlayOneShot(nullptr);
    EXPECT_FALSE(speaker->isPlaying());
    // One message is for "Beep", which differs from "beep" in case, the other for "mute", which is
    // listed without a sound.
    EXPECT_EQ(logged("sfxManager does not contain a sound marked with the name "), 2);
    EXPECT_EQ(logged("sfxManager's PlayOneShot was called with no sound received."), 1);

    sfx->PlaySingleSound(Asset<AudioClip>::load("test/ten"));
    sfx->PlaySingleSoundName("beep");
    // The ten-second clip was cut off, or this would be near 10. Below, the one-shot test/five is
    // not cut off by beep and decides the time.
    EXPECT_NEAR(secondsUntilSilent(), 1, 0.05f);
    sfx->PlayOneShot(Asset<AudioClip>::load("test/five"));
    sfx->PlaySingleSoundName("beep");
    EXPECT_NEAR(secondsUntilSilent(), 5, 0.05f);
}

TEST_F(AudioPlayers, EffectsFollowTheirOptionUnlessSomethingElseFadesThem)
{
    speaker = at("sfx").get<AudioSource>();
    optionsManager::sfxValue = 0.5f;
    at("sfx").get<sfxSetting>()->disabled = true;
    speaker->volume = 0.1f;
    step();
    EXPECT_EQ(speaker->volume, 0.1f);
    at("sfx").get<sfxSetting>()->disabled = false;
    step();
    EXPECT_EQ(speaker->volume, 0.5f);
}

TEST_F(AudioPlayers, AHoverThatSelectsSoundsOnce)
{
    const PointerEvent pointer{};
    // No sound is named absent, so each try to play it logs a message that can be counted.
    // Entering and selecting make one between them; leaving lets the next select make the second.
    Callbacks::toAll(at("button"), Callbacks::pointerEnter, pointer);
    Callbacks::toAll(at("button"), Callbacks::select);
    EXPECT_EQ(logged("the name absent."), 1);
    Callbacks::toAll(at("button"), Callbacks::pointerExit, pointer);
    Callbacks::toAll(at("button"), Callbacks::select);
    EXPECT_EQ(logged("the name absent."), 2);
}

TEST_F(AudioPlayers, ADelayedSoundWaitsForGameTime)
{
    Time::setScale(0);
    at("late").setActive(true);
    run(2.5);
    EXPECT_FALSE(at("late").get<AudioSource>()->isPlaying());
    Time::setScale(1);
    // Falls between the delay of 2 and the end of the one-second clip at about 3.
    run(2.5);
    EXPECT_TRUE(at("late").get<AudioSource>()->isPlaying());
}

TEST_F(AudioPlayers, TheShippedPlayersCoverEverySceneAndEveryNameInTheCode)
{
    const Template musicPlayer = Template::named("audio/musicPlayer");
    // Exactly one entry each: a missing scene fails, and so does a doubled one.
    for (const std::string_view scene : vrxBuildInfo::SCENES_IN_BUILD)
        EXPECT_EQ(std::ranges::count(musicPlayer->get<musicManager>()->musicForScenes, scene,
                                     &musicManager::sceneMusic::sceneName),
                  1)
            << scene;

    sfxManager::sfx()->sounds = Template::named("audio/sfxPlayer")->get<sfxManager>()->sounds;
    // This list is kept by hand, so a name newly used in the code has to be added here to be
    // checked.
    for (const char* name : {"uiSelect", "uiTab", "uiConfirm", "uiUpArrow", "uiDownArrow", "uiPositive", "uiNegative",
                             "chunks", "pickup2"})
        sfxManager::sfx()->PlayOneShotName(name);
    EXPECT_EQ(logged("does not contain a sound"), 0);
}
