/*
 * Brings up the platform managers in order and runs the root's own modules each frame. A manager
 * signs up through registerWithRoot; it waits in m_ModularManagersToInitialise until onStart, or
 * is initialised at once when the root already is.
 */
#include "platform/managers/RootConsoleManager.h"

#include "engine/content/Content.h"

namespace {

ConsoleManagerConfig loadConfig()
{
    ConsoleManagerConfig config;
    if (Content::has("resources", "ConsoleManagerConfig")) {
        const Node values = Content::item("resources", "ConsoleManagerConfig");
        values.allowKeys({"m_Xbox_UseMultiplayer"});
        config.m_Xbox_UseMultiplayer = values.get("m_Xbox_UseMultiplayer", config.m_Xbox_UseMultiplayer);
    } else {
        Log::error("Console Manager Config is null! Couldn't load config from Resources/ConsoleManagerConfig! "
                   "Using defaults.");
    }
    return config;
}

} // namespace

void IModularManagerInitialisable::registerWithRoot()
{
    if (const Ref<RootConsoleManager> root = RootConsoleManager::Instance())
        root->RegisterModularManagerForAutoInitialisation(*this);
}

void RootConsoleManager::RegisterModularManagerForAutoInitialisation(IModularManagerInitialisable& a_ModularManager)
{
    if (m_IsInitialised)
        AutoInitialiseModularManager(a_ModularManager);
    else
        m_ModularManagersToInitialise.emplace_back(dynamic_cast<Component&>(a_ModularManager));
}

void RootConsoleManager::AutoInitialiseModularManager(IModularManagerInitialisable& a_ModularManager)
{
    // Modules come first so that Initialise reaches them before it runs the actions waiting for
    // initialisation.
    a_ModularManager.AutomaticallyRegisterModules();
    a_ModularManager.Initialise();
}

const ConsoleManagerConfig& RootConsoleManager::ConsoleManagerConfig()
{
    // Defaults are kept too, so a missing config is reported once.
    if (!m_ConsoleManagerConfig)
        m_ConsoleManagerConfig = loadConfig();
    return *m_ConsoleManagerConfig;
}

void RootConsoleManager::onStart()
{
    // Initialising the root first sets m_IsInitialised, so a manager that first signs up during
    // the loop is initialised at once and not added to the vector being iterated, which could
    // invalidate the loop.
    AutoInitialiseModularManager(*this);
    for (const Ref<Component>& manager : m_ModularManagersToInitialise)
        if (manager)
            AutoInitialiseModularManager(dynamic_cast<IModularManagerInitialisable&>(*manager));
}

void RootConsoleManager::update()
{
    for (const std::unique_ptr<IRootConsoleModule>& each : m_ModulesList)
        each->UpdateLoop();
}
