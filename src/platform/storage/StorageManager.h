#pragma once

#include "foundation/records/Bytes.h"
#include "platform/managers/ModularManagerBase.h"
#include "platform/users/IConsoleUser.h"

// A platform's save storage. It returns each user's block byte for byte, inside the request or later.
class IStorageModule : public IModularModuleBase {
public:
    // None means no data.
    using Block = std::optional<Bytes>;
    using LoadCallback = std::function<void(bool success, const Block& data)>;
    using SaveCallback = std::function<void(bool success)>;

    virtual void LoadStorageForUser(ConsoleUser a_ConsoleUser, LoadCallback a_Callback) = 0;
    virtual void SaveStorageForUser(ConsoleUser a_ConsoleUser, const Block& a_DataToSave, SaveCallback a_Callback) = 0;
};

// Succeeds at once and keeps nothing.
class EditorStorageModule : public IStorageModule {
public:
    void LoadStorageForUser(ConsoleUser, LoadCallback a_Callback) override { a_Callback(true, std::nullopt); }
    void SaveStorageForUser(ConsoleUser, const Block&, SaveCallback a_Callback) override { a_Callback(true); }
};

// Loads and saves one block of bytes for each user. Without a module every request fails at once and raises no event.
class StorageManager : public ModularManagerBase<StorageManager, IStorageModule> {
public:
    using Block = IStorageModule::Block;

    // With the user, the success and the block, after the request's own callback.
    Event<ConsoleUser, bool, const Block&> OnStorageLoadedForUser;
    Event<ConsoleUser, bool, const Block&> OnStorageSavedForUser;

    // The callbacks may be empty.
    void LoadStorageForUser(ConsoleUser a_ConsoleUser, IStorageModule::LoadCallback a_Callback);
    void SaveStorageForUser(ConsoleUser a_ConsoleUser, const Block& a_DataToSave,
                            IStorageModule::SaveCallback a_Callback);

    IStorageModule* PrimaryStorageModule() const { return firstModule(); }
    std::unique_ptr<IStorageModule> GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;
};
