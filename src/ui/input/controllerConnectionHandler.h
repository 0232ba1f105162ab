#pragma once

#include "game.h"

// What a lost controller means on this platform: nothing, since every controller belongs to the one player and keys
// and touch go on working. So the popup for it stays hidden.
class controllerConnectionHandler : public Component {
public:
    Ref<SceneObject> m_ControllerDisconnectedPopupParent;

    static constexpr bool ShouldRemoveJoysticksFromPlayer() { return false; }
    static constexpr bool ShouldDisplayPopupOnDisconnect() { return false; }

    static void describe(Type<controllerConnectionHandler>& type);

private:
    void onStart() override;
};

// The flag of an open control map, which keeps input from the options screen.
class controllerMapUI : public Component {
public:
    static inline bool mapOpen = false;

    Ref<SceneObject> openText;

    static void describe(Type<controllerMapUI>& type);
};
