#pragma once

#include "game.h"

// The advert hook. It shows no advert, so "adCompleted" reaches the caller's object at once.
class adManager : public Component {
public:
    // The latest one created.
    static inline Ref<adManager> manager;

    // What an advert service would know the game by.
    std::string gameId = "quellium";

    void ShowAd(Ref<SceneObject> returnCall);
    void checkReturn();
    // The place for an advert zone.
    void doAd(const std::string& /*zone*/) {}
    // Holds game time for one frame.
    Routine WaitForAd();

    static void describe(Type<adManager>& type);

private:
    void onCreate() override { manager = *this; }

    Ref<SceneObject> toReturn;
};
