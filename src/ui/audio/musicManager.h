#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// Plays the scene's songs at random, a looping track during boss fights and single songs on request, fading through
// silence from one to the next. It runs on real time, so the music goes on while the game is paused.
class musicManager : public ComponentSingleton<musicManager> {
public:
    using Clips = std::vector<Asset<AudioClip>>;

    struct sceneMusic {
        std::string sceneName;
        Clips musicForScene;

        static void describe(Type<sceneMusic>& type);
    };

    // May be none.
    static Ref<musicManager> manager() { return Instance(); }

    std::vector<sceneMusic> musicForScenes;
    Clips bossMusic;

    void setBossMusicState(bool state);
    void setToSpecificSong(const Asset<AudioClip>& song);
    void setRandomSong();
    void chooseNewSong() { setRandomSong(); }
    // Lowers the music to the fraction `v` of its volume, or restores it.
    void dialoguePlaying(bool state, float v);
    // Once, at the music's volume.
    void playSingleSound(const Asset<AudioClip>& other);
    void enteredWater();
    void exitedWater();
    // A scene without songs of its own keeps those of the last.
    void checkForMatchingScene();

    static Clips CleanNullAudioClips(Clips clips);
    static void describe(Type<musicManager>& type);

private:
    void RegisterInstance() override;
    void onStart() override;
    void update() override;

    void startFade(bool isBoss, const Asset<AudioClip>& specificSong = nullptr);
    Routine fadeToNewMusic(bool isBoss, Asset<AudioClip> specificSong);
    bool startSong(bool isBoss, const Asset<AudioClip>& specificSong);
    void countDownSong();
    float wantedVolume() const { return quietMusic ? maxVolume * quietPercent : maxVolume; }
    Routine endQuiet();

    Ref<AudioSource> audioSrc;
    Clips currentMusic;
    float maxVolume = 1;
    // Seconds until the next song is picked.
    float songLength = 0;
    bool playingSong = false;
    RandomStream randSys;
    // A fade owns the volume.
    bool fading = false;
    RoutineHandle updateMusic;
    bool fightingBoss = false;
    bool quietMusic = false;
    float quietPercent = 1;
    RoutineHandle endingQuiet;
    bool inWater = false;
    float waterTime = 0;
};
