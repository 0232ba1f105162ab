#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The one-line bar that slides in at the top or bottom edge. Texts that arrive while it is busy wait their turn.
class notificationManager : public ComponentSingleton<notificationManager> {
public:
    static Ref<notificationManager> notify() { return Instance(); }

    Ref<Text> notification;
    // Heights from the middle of a 16:9 screen: hidden, then shown.
    float bottomY = -275;
    float topY = 275;
    float bottomActiveY = -200;
    float topActiveY = 200;

    // `dir`: at the top. The bar plays no sound.
    void showNotification(const std::string& txt, float timeOnScreen, const Asset<AudioClip>& sound, bool dir);

    // Shown, or coming in, at the bottom edge.
    bool isAtBottom() const { return isActive && !usingTop; }
    bool isShowing() const { return isActive; }
    bool isAtTop() const { return usingTop; }
    // Where the middle of the bar comes to rest, from the middle of its parent.
    float restingHeight() const { return shownPosition().y; }

    static void describe(Type<notificationManager>& type);

private:
    struct backupNotification {
        std::string text;
        float delay = 0;
        Asset<AudioClip> sound;
        bool top = false;
    };

    void onStart() override;
    void update() override;

    void addBackup(const std::string& txt, float timeOnScreen, const Asset<AudioClip>& sound, bool dir);
    void showBackup();
    Routine doDelay(float amount);

    Vec3 shownPosition() const;
    Vec3 hiddenPosition() const;
    // How far from the middle the bar can go before it begins to leave the screen.
    float room() const;

    Ref<Widget> rect;
    bool isActive = false;
    bool usingTop = false;
    // Oldest first.
    std::vector<backupNotification> backup;
};
