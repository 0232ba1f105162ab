#include "foundation/saves/saveManager.h"

#include "foundation/prefs/LocalPlayerPrefs.h"
#include "foundation/records/RecordSerializer.h"
#include "platform/storage/StorageManager.h"
#include "platform/users/ConsoleUserManager.h"

int saveManager::GetInt(std::string_view a_Key)
{
    guard("GetInt", a_Key);
    return LocalPlayerPrefs::GetInt(a_Key);
}

float saveManager::GetFloat(std::string_view a_Key)
{
    guard("GetFloat", a_Key);
    return LocalPlayerPrefs::GetFloat(a_Key);
}

std::string saveManager::GetString(std::string_view a_Key)
{
    guard("GetString", a_Key);
    return LocalPlayerPrefs::GetString(a_Key);
}

std::optional<Bytes> saveManager::GetBytes(std::string_view a_Key)
{
    guard("GetBytes", a_Key);
    return LocalPlayerPrefs::GetBytes(a_Key);
}

bool saveManager::HasKey(std::string_view a_Key)
{
    guard("HasKey", a_Key);
    return LocalPlayerPrefs::HasKey(a_Key);
}

void saveManager::SetInt(std::string_view a_Key, int a_Value)
{
    guard("SetInt", a_Key);
    LocalPlayerPrefs::SetInt(a_Key, a_Value);
}

void saveManager::SetFloat(std::string_view a_Key, float a_Value)
{
    guard("SetFloat", fmt::format("{}, {}", a_Key, toText(a_Value)));
    LocalPlayerPrefs::SetFloat(a_Key, a_Value);
}

void saveManager::SetString(std::string_view a_Key, std::string_view a_Value)
{
    guard("SetString", a_Key);
    LocalPlayerPrefs::SetString(a_Key, a_Value);
}

void saveManager::SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Bytes)
{
    guard("SetBytes", a_Key);
    LocalPlayerPrefs::SetBytes(a_Key, a_Bytes);
}

void saveManager::DeleteKey(std::string_view a_Key)
{
    Initialise();
    LocalPlayerPrefs::DeleteKey(a_Key);
}

void saveManager::DeleteAll()
{
    Initialise();
    LocalPlayerPrefs::DeleteAll();
}

void saveManager::Save()
{
    Initialise();
    LocalPlayerPrefs::Save();
}

void saveManager::SetRecordSerializableObject(std::string_view a_Key, const IRecordSerializable& a_Object)
{
    RecordSerializer writer;
    a_Object.Serialize(writer);
    SetBytes(a_Key, writer.ByteArray());
}

void saveManager::readRecord(Bytes bytes, IRecordSerializable& record)
{
    RecordSerializer reader(std::move(bytes));
    record.Deserialize(reader);
}

bool saveManager::debugMode()
{
    return true;
}

bool saveManager::Debug_HasValidUser()
{
    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    return users && users->PrimaryUser();
}

void saveManager::guard(std::string_view operation, std::string_view arguments)
{
    if (debugMode() && !Debug_HasValidUser())
        Log::error("saveManager.{}({}) called before save data was ready.", operation, arguments);
    Initialise();
}

void saveManager::Initialise()
{
    static bool m_IsInitialised = false;
    if (!std::exchange(m_IsInitialised, true))
        LocalPlayerPrefs::OnLocalPlayerPrefsSaved.add(HandleLocalPlayerPrefsSaved);
}

void saveManager::HandleLocalPlayerPrefsSaved()
{
    const Ref<StorageManager> storage = StorageManager::Instance();
    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    if (storage && users)
        storage->SaveStorageForUser(users->LastValidPrimaryUser(), LocalPlayerPrefs::SerializePlayerPrefsToBytes(), {});
}
