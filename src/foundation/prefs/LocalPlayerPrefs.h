#pragma once

#include "foundation/prefs/IPlayerPrefs.h"
#include "game.h"

class RecordSerializer;

// The one store of the game's durable values. With auto-save on, it saves a few seconds of real time after the first
// unsaved write, however many follow. Deleting schedules no save; the engine saves whatever is left when it stops.
class LocalPlayerPrefs {
public:
    static inline Event<> OnLocalPlayerPrefsSaved;

    static void SetFloat(std::string_view a_Key, float a_Value);
    static void SetInt(std::string_view a_Key, int a_Value);
    static void SetString(std::string_view a_Key, std::string_view a_Value);
    static void SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Value);

    static float GetFloat(std::string_view a_Key, float a_DefaultValue = 0);
    static int GetInt(std::string_view a_Key, int a_DefaultValue = 0);
    static std::string GetString(std::string_view a_Key, std::string_view a_DefaultValue = {});
    static std::optional<Bytes> GetBytes(std::string_view a_Key);

    static bool HasKey(std::string_view a_Key);
    static void DeleteKey(std::string_view a_Key);
    static void DeleteAll();
    static void Save();

    static void EnableAutoSave();
    // A save that is already scheduled still happens.
    static void DisableAutoSave();
    static void SetAutoSaveTime(float a_Time);

    // The whole store, for per-user storage. Only an in-memory store has anything to write or to restore.
    static constexpr bool IsUsingInMemoryPlayerPrefs() { return false; }
    static Bytes SerializePlayerPrefsToBytes();
    static void SerializePlayerPrefs(RecordSerializer& a_RecordSerializer);
    static void DeserializePlayerPrefs(const std::optional<Bytes>& a_ByteData);
    static void DeserializePlayerPrefs(RecordSerializer& a_RecordSerializer);

private:
    static IPlayerPrefs& backingStore();
    static void MarkAsDirty();
    static Routine SaveRoutine(float a_WaitTimer);

    static inline bool m_AutoSaveEnabled = false;
    static inline float m_AutoSaveInterval = 5;
    static inline bool m_IsDirty = false;
    static inline RoutineHandle m_SaveRoutine;
};
