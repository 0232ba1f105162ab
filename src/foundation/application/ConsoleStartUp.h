#pragma once

#include "foundation/application/Constants.h"
#include "game.h"

// A console build starts through two scenes of its own before its main menu. Each of these scripts leads on from
// one of them, and is inert in any other scene.

class ConsoleManagerLoadNextScene : public Component {
public:
    static constexpr std::string_view SCENE_CONSOLE_MANAGERS = "scConsoleManagersInit";
    static inline bool m_ConsoleManagerSceneHasLoaded = false;
    static inline std::string m_LoadedFromScene;

    std::string m_NextSceneToLoad = Constants::preMainMenuScene;

    static void describe(Type<ConsoleManagerLoadNextScene>& type);

private:
    void onCreate() override;
};

class PreMainMenuScript : public Component {
public:
    static inline bool m_PreMainMenuHasLoaded = false;
    static inline std::string m_LoadedFromScene;

    std::string m_SceneToLoad = Constants::mainMenuScene;

    static void describe(Type<PreMainMenuScript>& type);

private:
    void onCreate() override;
};

// Markers for those scenes, without behaviour.
class LoadConsoleManagerSceneAdditive : public Component {
public:
    // Only a console build starts through these scenes.
    static void describe(Type<LoadConsoleManagerSceneAdditive>& type) { type.unplaced(Unplaced::otherPlatform); }
};
class PreMainMenuHelper : public Component {
public:
    // Only a console build starts through these scenes.
    static void describe(Type<PreMainMenuHelper>& type) { type.unplaced(Unplaced::otherPlatform); }
};
