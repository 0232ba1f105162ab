#pragma once

#include "game.h"

// The two-line banner that fades in at the centre, with a growing underline. Any pause cuts it short.
class fadingNotification : public Component {
public:
    static inline Ref<fadingNotification> notify;

    Ref<Text> topText;
    Ref<Text> bottomText;
    Ref<Widget> line;
    Ref<Image> lineColor;
    // A shade behind the words, which fades with them; may be none.
    Ref<Image> backing;

    // `fadeSpeed` is the length of each fade in seconds, `timeOnScreen` the hold between them.
    void showNotification(const std::string& topLine, const std::string& bottomLine, float timeOnScreen,
                          float fadeSpeed, const Asset<AudioClip>& sound);
    void forceDeactivate();

    static void describe(Type<fadingNotification>& type);

private:
    void onStart() override;
    void update() override;

    Routine runBanner(float timeOnScreen, float fadeSpeed);
    void setAlpha(float alpha);

    // That of the newest banner.
    RoutineHandle enumerator;
    bool active = false;
};
