/*
 * Passes loads and saves to the first module and reports each answer first to the caller's
 * callback and then through OnStorageLoadedForUser or OnStorageSavedForUser; with no module, only
 * the callback hears of the failure.
 */
#include "platform/storage/StorageManager.h"

void StorageManager::LoadStorageForUser(ConsoleUser a_ConsoleUser, IStorageModule::LoadCallback a_Callback)
{
    const auto onAnswer = [=, self = Ref(*this)](bool success, const Block& data) {
        if (a_Callback)
            a_Callback(success, data);
        // The manager may be gone when the module answers; the callback above has been served by
        // then.
        if (self)
            self->OnStorageLoadedForUser(a_ConsoleUser, success, data);
    };
    if (firstModule())
        firstModule()->LoadStorageForUser(a_ConsoleUser, onAnswer);
    else if (a_Callback)
        a_Callback(false, std::nullopt);
}

void StorageManager::SaveStorageForUser(ConsoleUser a_ConsoleUser, const Block& a_DataToSave,
                                        IStorageModule::SaveCallback a_Callback)
{
    // Captures by value, so the data reported after the save is a copy made at the time of the
    // call.
    const auto onAnswer = [=, self = Ref(*this)](bool success) {
        if (a_Callback)
            a_Callback(success);
        if (self)
            self->OnStorageSavedForUser(a_ConsoleUser, success, a_DataToSave);
    };
    if (firstModule())
        firstModule()->SaveStorageForUser(a_ConsoleUser, a_DataToSave, onAnswer);
    else if (a_Callback)
        a_Callback(false);
}

std::unique_ptr<IStorageModule> StorageManager::GetModuleForPlatform(SupportedModulePlatforms a_Platform)
{
    return a_Platform == SupportedModulePlatforms::Editor ? std::make_unique<EditorStorageModule>() : nullptr;
}
