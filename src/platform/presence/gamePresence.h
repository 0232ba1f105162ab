#pragma once

struct PresenceOption;

// The game's presence states, and the one call that sets the current one.
class gamePresence {
public:
    enum class PresenceID { MAIN_MENU, PLAYING_GAME };

    static void UpdatePresence(PresenceID id);
    // Null, and an error in the log, for an unknown id.
    static const PresenceOption* GetPresenceOptionData(PresenceID id);
};
