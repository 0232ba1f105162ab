#pragma once

#include "game.h"

enum class MultiplayerSessionVisibility { Private, Friends };
enum class MultiplayerSessionErrorStatus { SUCCESS, SESSION_FULL, UNKNOWN_ERROR, NO_MODULE };

// Keys and values.
using SessionProperties = std::vector<std::pair<std::string, std::string>>;

class IMultiplayerSessionUser {
public:
    virtual ~IMultiplayerSessionUser() = default;

    virtual std::string UserUniqueID() const = 0;
    virtual std::string UserDisplayName() const = 0;
};

// An online session of a platform.
class IMultiplayerSession {
public:
    virtual ~IMultiplayerSession() = default;

    virtual std::vector<std::shared_ptr<IMultiplayerSessionUser>> MultiplayerSessionUsers() const = 0;
    virtual SessionProperties GetCustomProperties() const = 0;
    virtual std::string ToString() const { return className(typeid(*this)); }
};

// A request to join a session.
class IJoinMultiplayerSessionData {
public:
    virtual ~IJoinMultiplayerSessionData() = default;

    virtual bool IsFromAGameInvite() const = 0;
};

class GenericJoinMultiplayerSessionData : public IJoinMultiplayerSessionData {
public:
    explicit GenericJoinMultiplayerSessionData(std::string a_SessionID) : SessionID(std::move(a_SessionID)) {}

    bool IsFromAGameInvite() const override { return false; }

    std::string SessionID;
};

// Poses as an invitation, to try that road without a platform.
class EditorCheatInviteMultiplayerSessionData : public IJoinMultiplayerSessionData {
public:
    bool IsFromAGameInvite() const override { return true; }
};

// Either may be none.
using MultiplayerSession = std::shared_ptr<IMultiplayerSession>;
using JoinSessionData = std::shared_ptr<IJoinMultiplayerSessionData>;
