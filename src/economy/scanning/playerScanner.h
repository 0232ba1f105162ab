#pragma once

#include "game.h"

class scanChecker;

// The scanner. The weapons switch it on and off; while it is on and its scanChecker holds a target, a bar fills, and
// at the end the target's scan is stored and the result shown.
class playerScanner : public Component {
public:
    struct scannerSprite {
        // A species in lower case.
        std::string name;
        Asset<Texture> sprite;

        static void describe(Type<scannerSprite>& type);
    };

    static inline bool usingScan = false;

    // The beam, and its renderer.
    Ref<SceneObject> scanObj;
    Ref<Renderer> scanMat;
    // A sound for the scan under way; the scanner plays none.
    Asset<AudioClip> scanSound;
    Asset<AudioClip> scanComplete;
    Asset<AudioClip> rareComplete;
    Asset<AudioClip> ownedScan;
    Ref<Text> scanText;
    Ref<Image> textBar;
    // One for each quarter of the progress.
    Ref<Image> progBar1;
    Ref<Image> progBar2;
    Ref<Image> progBar3;
    Ref<Image> progBar4;
    Ref<Text> tipText;
    Ref<SpriteRenderer> lockSprite;
    // The first is the default.
    std::vector<scannerSprite> sprites;

    void startScan();
    void stopScan();
    void playerDied();
    bool isScanning() const { return usingScan; }
    // Skips most of the wait, for a target that is already owned.
    void doCompleteStop();

    void targetScanAcquired(SceneObject& target);
    void targetScanLost() { scanTarget = nullptr; }
    // Shows and hides the icon of the species in range.
    void turnOnCheck(const std::string& species);
    void turnOffCheck();

    static void describe(Type<playerScanner>& type);

private:
    void onEnable() override { setUIState(true); }
    void onStart() override;
    void onDisable() override;
    void update() override;

    void advanceProgress();
    void completedScan();
    void setScanningFlag(bool scanning);

    void fadeBeam();
    void showProgress();
    void fadeText();
    void setBeamAlpha(float alpha);
    void setUIState(bool state);
    void turnOffText();
    Routine turnOffTextLater();

    Ref<scanChecker> scanCheck;
    Ref<SceneObject> scanTarget;
    // 0..1
    float progress = 0;
    // The bar fills in speed / 1.2 seconds.
    float speed = 4;
    // How far the beam has blended to `targetAlpha`.
    float goTime = 0;
    float targetAlpha = 0;
    float notifyAlpha = 0;
    bool textFadeIn = false;
    // The wait of the last stop, which must not cut the next result short.
    RoutineHandle stopEnum;
};
