#pragma once

#include "game.h"

enum class UserIconSize { Small, Medium, Large };

// Somebody who can sign in.
class IConsoleUser {
public:
    using IconCallback = std::function<void(bool success, Asset<Texture> icon)>;

    virtual ~IConsoleUser() = default;

    virtual std::string UserUniqueID() const = 0;
    virtual std::string UserDisplayName() const = 0;
    virtual void GetUserIconAsync(UserIconSize a_Size, IconCallback a_Callback) = 0;
};

// A user or none. Two are the same user only when they are the same object.
using ConsoleUser = std::shared_ptr<IConsoleUser>;
