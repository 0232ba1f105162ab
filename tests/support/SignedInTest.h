#pragma once

#include "platform/users/ConsoleUserManager.h"
#include "support/EngineTest.h"

// An engine with the local user signed in, as after the main menu, so that saveManager reports nothing.
class SignedInTest : public EngineTest {
protected:
    SignedInTest()
    {
        const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
        step();
        users->SignInPrimaryUser([](bool, const ConsoleUser&) {}, 0);
        step();
    }
};
