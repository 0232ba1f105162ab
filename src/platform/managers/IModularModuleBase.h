#pragma once

#include "game.h"

enum class SupportedModulePlatforms { Editor, Steam, XboxOne, PS4, WiiU, GooglePlay, Windows10, Switch, Unknown };

// One platform's implementation of a service, or a fallback that works everywhere.
class IModularModuleBase {
public:
    virtual ~IModularModuleBase() = default;

    virtual void Initialise(Component& /*a_Manager*/) {}
    virtual void Shutdown() {}
};

// What a module throws from an operation that its platform does not have.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
