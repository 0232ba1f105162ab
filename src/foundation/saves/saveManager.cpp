/*
 * Forwards typed reads and writes to the local preference store, with a sign-in check in front.
 * Each typed access passes through a guard that logs early use and makes sure the save handler is
 * hooked up; deleting and saving do only the second. Records and JSON values are turned into bytes
 * first and then take the same byte path as everything else. When the local store reports a
 * completed save, the handler serializes the whole store and passes it to per-user storage.
 */
#include "foundation/saves/saveManager.h"

#include "foundation/json/JsonCodec.h"
#include "foundation/persistence/sceneObjectsManager.h"
#include "foundation/prefs/LocalPlayerPrefs.h"
#include "foundation/records/RecordSerializer.h"
#include "platform/storage/StorageManager.h"
#include "platform/users/ConsoleUserManager.h"

int saveManager::GetInt(std::string_view a_Key)
{
    guard("GetInt", a_Key);
    return LocalPlayerPrefs::GetInt(a_Key);
}

// Corrects only the returned value; the stored one stays as it was, so each later read warns
// again. With a range of 0 to 5, a saved 9 returns 5 and a saved -2 returns 0. An absent key
// counts as 0 before clamping, so it too warns if the range excludes 0.
int saveManager::GetIntWithin(std::string_view a_Key, int a_Lowest, int a_Highest)
{
    const int value = GetInt(a_Key);
    const int within = clampInt(value, a_Lowest, a_Highest);
    if (within != value)
        Log::warning("The saved [{}] of {} is out of range; it counts as {}.", a_Key, value, within);
    return within;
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
    // The value goes into the text as well, so an early write shows in the log what was being
    // stored.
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

// Skips the sign-in report, but still hooks up the handler so that a following save reaches
// per-user storage.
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

// The record writes itself into an empty stream, and the finished bytes replace what the key held.
void saveManager::SetRecordSerializableObject(std::string_view a_Key, const IRecordSerializable& a_Object)
{
    RecordSerializer writer;
    a_Object.Serialize(writer);
    SetBytes(a_Key, writer.ByteArray());
}

// Kept out of the header's template so that the header needs only a forward declaration of the
// record interface. The bytes are moved in, and reading starts at index 0.
void saveManager::readRecord(Bytes bytes, IRecordSerializable& record)
{
    RecordSerializer reader(std::move(bytes));
    record.Deserialize(reader);
}

// The value is encoded before the key is touched, so a failed encoding leaves the earlier bytes in
// place.
void saveManager::SetBinaryObject(std::string_view a_Key, const JsonValue& a_Object)
{
    if (const std::optional<std::string> text = JsonCodec::jsonEncode(a_Object))
        SetBytes(a_Key, Bytes(text->begin(), text->end()));
    else
        Log::error("Exception thrown during ConvertObjectToBytes. It cannot be written as JSON.");
}

JsonValue saveManager::GetBinaryObject(std::string_view a_Key)
{
    // A key without bytes returns early and logs nothing here; the error below is for bytes that
    // are present but do not decode.
    const std::optional<Bytes> bytes = GetBytes(a_Key);
    if (!bytes)
        return {};
    JsonValue object = JsonCodec::jsonDecode(std::string(bytes->begin(), bytes->end()));
    if (!JsonCodec::lastDecodeSuccessful())
        Log::error("Exception thrown when trying to GetBinaryObject. It is not JSON at byte {}.",
                   JsonCodec::getLastErrorIndex());
    return object;
}

bool saveManager::debugMode()
{
    return !sceneObjectsManager::m_DidLoadFromGameSceneInEditor;
}

bool saveManager::Debug_HasValidUser()
{
    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    return users && users->PrimaryUser();
}

// Reports and carries on: the caller's read or write follows whether or not a user is present.
void saveManager::guard(std::string_view operation, std::string_view arguments)
{
    if (debugMode() && !Debug_HasValidUser())
        Log::error("saveManager.{}({}) called before save data was ready.", operation, arguments);
    Initialise();
}

void saveManager::Initialise()
{
    // The flag is raised by the same call that tests it, so the handler is added once. A second
    // registration would hand over each save twice.
    static bool m_IsInitialised = false;
    if (!std::exchange(m_IsInitialised, true))
        LocalPlayerPrefs::OnLocalPlayerPrefsSaved.add(HandleLocalPlayerPrefsSaved);
}

void saveManager::HandleLocalPlayerPrefsSaved()
{
    const Ref<StorageManager> storage = StorageManager::Instance();
    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    // Without both managers the hand-over is skipped, and the next completed save tries again with
    // the full contents.
    if (storage && users)
        storage->SaveStorageForUser(users->LastValidPrimaryUser(), LocalPlayerPrefs::SerializePlayerPrefsToBytes(),
                                    OnStorageSaved);
}
