#pragma once

#include "platform/managers/ModularManagerBase.h"

class IRootConsoleModule : public IModularModuleBase {
public:
    // Once a frame.
    virtual void UpdateLoop() = 0;
};

// The settings of the platform layer, from content/resources/ConsoleManagerConfig.yaml.
struct ConsoleManagerConfig {
    bool m_Xbox_UseMultiplayer = true;
};

// Initialises the other managers: at its own first run those that were used before it, and later ones at once.
class RootConsoleManager : public ModularManagerBase<RootConsoleManager, IRootConsoleModule> {
public:
    // The manager must be a component.
    void RegisterModularManagerForAutoInitialisation(IModularManagerInitialisable& a_ModularManager);
    static void AutoInitialiseModularManager(IModularManagerInitialisable& a_ModularManager);

    // Loaded on first request.
    const ::ConsoleManagerConfig& ConsoleManagerConfig();

private:
    void onStart() override;
    void update() override;

    std::vector<Ref<Component>> m_ModularManagersToInitialise;
    std::optional<::ConsoleManagerConfig> m_ConsoleManagerConfig;
};
