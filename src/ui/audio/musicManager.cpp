/*
 * Keeps music going by fading the source to silence, starting the next song and fading up again.
 * Every change of song goes through startFade, which replaces the fade routine that was running.
 * The frame update counts the song down and asks for the next one when the time is up; it also
 * sets the volume, except while a fade does. A scene load ends any fade or boss fight and may swap
 * the list that later songs are drawn from.
 */
#include "ui/audio/musicManager.h"

#include "engine/audio/AudioSource.h"
#include "ui/options/optionsManager.h"

namespace {

const Registered<musicManager> registered;

// Volume a second.
constexpr float fadeSpeed = 0.5f;
// Multiplied by the frame time, this is the share of the gap closed in one frame: 8 % for a frame
// of 0.02 s.
constexpr float quietEasing = 4;
// In seconds.
constexpr float pauseBetweenSongs = 3;
// Seconds. It replaces the real length of a looping track, so the countdown leaves that track
// alone for more than two and a half hours.
constexpr float bossTrackLength = 10000;
constexpr float quietRecovery = 1;

constexpr int seedRange = 1000000;

} // namespace

void musicManager::sceneMusic::describe(Type<sceneMusic>& type)
{
    type.field("sceneName", &sceneMusic::sceneName).field("musicForScene", &sceneMusic::musicForScene);
}

void musicManager::describe(Type<musicManager>& type)
{
    type.field("musicForScenes", &musicManager::musicForScenes)
        .field("bossMusic", &musicManager::bossMusic)
        .state("playingSong", &musicManager::playingSong)
        .state("fightingBoss", &musicManager::fightingBoss)
        .state("quietMusic", &musicManager::quietMusic)
        .state("inWater", &musicManager::inWater)
        .message("setBossMusicState", &musicManager::setBossMusicState)
        .message("setRandomSong", &musicManager::setRandomSong)
        .message("chooseNewSong", &musicManager::chooseNewSong)
        .message("enteredWater", &musicManager::enteredWater)
        .message("exitedWater", &musicManager::exitedWater);
}

void musicManager::RegisterInstance()
{
    ComponentSingleton::RegisterInstance();
    // Empty entries have to go because startSong calls length() on its pick, and a list of nothing
    // but empty entries must count as having no choices.
    bossMusic = CleanNullAudioClips(bossMusic);
    for (sceneMusic& entry : musicForScenes)
        entry.musicForScene = CleanNullAudioClips(entry.musicForScene);
}

musicManager::Clips musicManager::CleanNullAudioClips(Clips clips)
{
    std::erase(clips, nullptr);
    return clips;
}

void musicManager::onStart()
{
    randSys = RandomStream(static_cast<std::uint64_t>(Random::range(0, seedRange)));
    audioSrc = get<AudioSource>();
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { checkForMatchingScene(); });
    // The scene that is already open gets its songs by this direct call; later ones come through
    // the listener.
    checkForMatchingScene();
}

void musicManager::update()
{
    countDownSong();
    // Copied during a fade as well, because wantedVolume(), the target of the fade, is worked out
    // from it.
    maxVolume = optionsManager::musicValue;
    if (!fading)
        audioSrc->volume =
            quietMusic ? lerp(audioSrc->volume, wantedVolume(), Time::realDelta() * quietEasing) : maxVolume;
}

void musicManager::countDownSong()
{
    if (!playingSong)
        return;
    songLength -= Time::realDelta();
    if (songLength <= 0)
        startFade(fightingBoss);
}

void musicManager::checkForMatchingScene()
{
    // Neither a change of song that was under way nor a boss fight may leave the new scene in silence.
    bool needsSong = fading && !playingSong;
    updateMusic.stop();
    // A stopped routine never reaches the line that clears this flag, and while it is set update()
    // leaves the volume alone.
    fading = false;
    fightingBoss = false;
    // Ordinary songs run as one-shots with the clip empty, so this catches a boss track, which
    // would otherwise loop on into the new scene.
    if (audioSrc && audioSrc->clip) {
        audioSrc->stopClip();
        audioSrc->clip = nullptr;
        needsSong = true;
    }
    for (const sceneMusic& entry : musicForScenes) {
        if (entry.sceneName == Scenes::current()) {
            // The search goes on after a match, so of two entries for one scene the later list
            // counts.
            currentMusic = entry.musicForScene;
            needsSong = true;
        }
    }
    if (needsSong)
        setRandomSong();
}

void musicManager::setBossMusicState(bool state)
{
    // Kept after the fade as well: when a track's time runs out, countDownSong uses it to draw
    // from the boss list again.
    fightingBoss = state;
    startFade(state);
}

void musicManager::setToSpecificSong(const Asset<AudioClip>& song)
{
    startFade(false, song);
}

void musicManager::setRandomSong()
{
    startFade(false);
}

void musicManager::startFade(bool isBoss, const Asset<AudioClip>& specificSong)
{
    updateMusic.stop();
    // Halts the countdown until startSong reports a new song. Otherwise an expired song would
    // start a new fade in every frame.
    playingSong = false;
    updateMusic = start(fadeToNewMusic(isBoss, specificSong));
}

Routine musicManager::fadeToNewMusic(bool isBoss, Asset<AudioClip> specificSong)
{
    // Gives onStart a frame to fetch the source when a song is requested before it has run.
    if (!audioSrc)
        co_await nextFrame();
    fading = true;
    // moveTowards stops exactly at 0, so the loop ends. From a volume of 0.8, at 0.5 a second, it
    // takes 1.6 s.
    while (audioSrc->volume > 0) {
        audioSrc->volume = moveTowards(audioSrc->volume, 0, fadeSpeed * Time::realDelta());
        co_await endOfFrame();
    }
    audioSrc->stop();
    playingSong = startSong(isBoss, specificSong);
    // The target is worked out anew in every frame. If dialogue lowers it below the current
    // volume, the loop ends and update() eases the volume down.
    while (playingSong && audioSrc->volume < wantedVolume()) {
        audioSrc->volume = moveTowards(audioSrc->volume, wantedVolume(), fadeSpeed * Time::realDelta());
        co_await endOfFrame();
    }
    fading = false;
}

// False when there is nothing to play.
bool musicManager::startSong(bool isBoss, const Asset<AudioClip>& specificSong)
{
    const Clips& choices = isBoss ? bossMusic : currentMusic;
    if (!specificSong && choices.empty())
        return false;
    // A requested song goes before the list. Nothing excludes the song that has just ended, so it
    // can be drawn again.
    const Asset<AudioClip> song = specificSong ? specificSong : choices[randSys.range(0, countOf(choices))];
    if (isBoss) {
        audioSrc->clip = song;
        audioSrc->loop = true;
        audioSrc->play();
        songLength = bossTrackLength;
    } else {
        audioSrc->clip = nullptr;
        audioSrc->playOneShot(song);
        // A song of 180 s counts down from 183. The next fade still has to bring the volume to 0
        // first, which adds 2 s at a volume of 1.
        songLength = song->length() + pauseBetweenSongs;
    }
    return true;
}

void musicManager::dialoguePlaying(bool state, float v)
{
    // A restore still pending from the last dialogue would otherwise end the quiet of this one.
    endingQuiet.stop();
    // On ending, the target returns to full at once while quietMusic stays set for another second,
    // so update() eases the volume up instead of jumping to it.
    quietPercent = state ? v : 1;
    if (state)
        quietMusic = true;
    else
        endingQuiet = start(endQuiet());
}

Routine musicManager::endQuiet()
{
    co_await seconds(quietRecovery);
    quietMusic = false;
}

void musicManager::playSingleSound(const Asset<AudioClip>& other)
{
    if (audioSrc)
        audioSrc->playOneShot(other);
}

void musicManager::enteredWater()
{
    inWater = true;
    waterTime = 0;
}

void musicManager::exitedWater()
{
    inWater = false;
    waterTime = 0;
}
