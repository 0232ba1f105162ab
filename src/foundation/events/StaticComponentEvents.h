#pragma once

#include "foundation/singletons/ComponentSingletonPersistent.h"

// Republishes the engine's notices, and hosts routines, for code that has no scene object of its own:
// `StaticComponentEvents::Instance()->start(routine())` outlives scene loads.
class StaticComponentEvents : public ComponentSingletonPersistent<StaticComponentEvents> {
public:
    // Also true when there was no relay to receive the quit notice.
    static bool IsApplicationQuitting();

    Event<> EngineUpdate;
    Event<> EngineOnApplicationQuit;
    // With the scene's place in the build's list, or -1. Additive loads raise nothing.
    Event<int> EngineOnLevelWasLoaded;
    Event<bool> EngineOnApplicationPause;
    Event<bool> EngineOnApplicationFocus;

private:
    void RegisterInstance() override;
    void update() override { EngineUpdate(); }
    void onApplicationQuit() override { EngineOnApplicationQuit(); }
    void onApplicationPause(bool paused) override { EngineOnApplicationPause(paused); }
    void onApplicationFocus(bool focused) override { EngineOnApplicationFocus(focused); }
    void onSceneLoaded(const std::string& scene, LoadMode mode);
};
