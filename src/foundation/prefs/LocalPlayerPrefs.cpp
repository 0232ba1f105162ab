#include "foundation/prefs/LocalPlayerPrefs.h"

#include "foundation/events/StaticComponentEvents.h"
#include "foundation/prefs/EnginePlayerPrefs.h"
#include "foundation/prefs/InMemoryPlayerPrefs.h"
#include "foundation/records/RecordSerializer.h"

IPlayerPrefs& LocalPlayerPrefs::backingStore()
{
    static std::conditional_t<IsUsingInMemoryPlayerPrefs(), InMemoryPlayerPrefs, EnginePlayerPrefs> m_PlayerPrefs;
    return m_PlayerPrefs;
}

void LocalPlayerPrefs::SetFloat(std::string_view a_Key, float a_Value)
{
    backingStore()._SetFloat(a_Key, a_Value);
    MarkAsDirty();
}

void LocalPlayerPrefs::SetInt(std::string_view a_Key, int a_Value)
{
    backingStore()._SetInt(a_Key, a_Value);
    MarkAsDirty();
}

void LocalPlayerPrefs::SetString(std::string_view a_Key, std::string_view a_Value)
{
    backingStore()._SetString(a_Key, a_Value);
    MarkAsDirty();
}

void LocalPlayerPrefs::SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Value)
{
    backingStore()._SetBytes(a_Key, a_Value);
    MarkAsDirty();
}

float LocalPlayerPrefs::GetFloat(std::string_view a_Key, float a_DefaultValue)
{
    return backingStore()._GetFloat(a_Key, a_DefaultValue);
}

int LocalPlayerPrefs::GetInt(std::string_view a_Key, int a_DefaultValue)
{
    return backingStore()._GetInt(a_Key, a_DefaultValue);
}

std::string LocalPlayerPrefs::GetString(std::string_view a_Key, std::string_view a_DefaultValue)
{
    return backingStore()._GetString(a_Key, a_DefaultValue);
}

std::optional<Bytes> LocalPlayerPrefs::GetBytes(std::string_view a_Key)
{
    return backingStore()._GetBytes(a_Key);
}

bool LocalPlayerPrefs::HasKey(std::string_view a_Key)
{
    return backingStore()._HasKey(a_Key);
}

void LocalPlayerPrefs::DeleteKey(std::string_view a_Key)
{
    backingStore()._DeleteKey(a_Key);
}

void LocalPlayerPrefs::DeleteAll()
{
    backingStore()._DeleteAll();
}

void LocalPlayerPrefs::Save()
{
    backingStore()._Save();
    m_IsDirty = false;
    std::exchange(m_SaveRoutine, {}).stop();
    OnLocalPlayerPrefsSaved();
}

void LocalPlayerPrefs::EnableAutoSave()
{
    m_AutoSaveEnabled = true;
    Log::info("LocalPlayerPrefs: AUTO SAVE enabled");
    if (m_IsDirty)
        MarkAsDirty();
}

void LocalPlayerPrefs::DisableAutoSave()
{
    m_AutoSaveEnabled = false;
    Log::info("LocalPlayerPrefs: AUTO SAVE disabled");
}

void LocalPlayerPrefs::SetAutoSaveTime(float a_Time)
{
    m_AutoSaveInterval = a_Time;
    Log::info("LocalPlayerPrefs: AUTO SAVE timer set to {} seconds", toText(a_Time));
}

void LocalPlayerPrefs::MarkAsDirty()
{
    m_IsDirty = true;
    if (!m_AutoSaveEnabled || m_SaveRoutine.isRunning())
        return;
    if (const Ref<StaticComponentEvents> relay = StaticComponentEvents::Instance())
        m_SaveRoutine = relay->start(SaveRoutine(m_AutoSaveInterval));
}

Routine LocalPlayerPrefs::SaveRoutine(float a_WaitTimer)
{
    if (a_WaitTimer > 0)
        co_await realSeconds(a_WaitTimer);
    Save();
}

Bytes LocalPlayerPrefs::SerializePlayerPrefsToBytes()
{
    RecordSerializer writer;
    SerializePlayerPrefs(writer);
    return writer.ByteArray();
}

void LocalPlayerPrefs::SerializePlayerPrefs(RecordSerializer& a_RecordSerializer)
{
    if (IsUsingInMemoryPlayerPrefs())
        InMemoryPlayerPrefs::SerializePlayerPrefs(a_RecordSerializer);
}

void LocalPlayerPrefs::DeserializePlayerPrefs(const std::optional<Bytes>& a_ByteData)
{
    RecordSerializer reader(a_ByteData.value_or(Bytes{}));
    DeserializePlayerPrefs(reader);
}

void LocalPlayerPrefs::DeserializePlayerPrefs(RecordSerializer& a_RecordSerializer)
{
    if (IsUsingInMemoryPlayerPrefs())
        InMemoryPlayerPrefs::DeserializePlayerPrefs(a_RecordSerializer);
}
