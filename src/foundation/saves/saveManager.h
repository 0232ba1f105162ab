#pragma once

#include "foundation/records/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

class IRecordSerializable;
class JsonValue;

// The road by which game code reads and writes durable state. An absent key reads as 0, the empty string or none.
// Reading or writing before a user is signed in is logged as an error, and still done.
class saveManager {
public:
    // The most levels that a shop sells of any upgrade.
    static constexpr int HIGHEST_LEVEL = 5;

    static int GetInt(std::string_view a_Key);
    // An int within that range. A damaged or edited value reads as the nearest end of it, with a warning.
    static int GetIntWithin(std::string_view a_Key, int a_Lowest, int a_Highest);
    // An upgrade level, 0 to HIGHEST_LEVEL.
    static int GetLevel(std::string_view a_Key) { return GetIntWithin(a_Key, 0, HIGHEST_LEVEL); }
    static float GetFloat(std::string_view a_Key);
    static std::string GetString(std::string_view a_Key);
    static std::optional<Bytes> GetBytes(std::string_view a_Key);
    static bool HasKey(std::string_view a_Key);

    static void SetInt(std::string_view a_Key, int a_Value);
    static void SetFloat(std::string_view a_Key, float a_Value);
    static void SetString(std::string_view a_Key, std::string_view a_Value);
    static void SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Bytes);

    static void DeleteKey(std::string_view a_Key);
    static void DeleteAll();
    static void Save();

    static void SetRecordSerializableObject(std::string_view a_Key, const IRecordSerializable& a_Object);

    // None when the key holds no bytes, or damaged text. What the record throws while reading reaches the caller.
    template <class T>
    static std::optional<T> GetRecordSerializableObject(std::string_view a_Key)
    {
        std::optional<T> record;
        if (std::optional<Bytes> bytes = GetBytes(a_Key))
            readRecord(std::move(*bytes), record.emplace());
        return record;
    }

    // Any JSON value. A failure is logged, and stores nothing or reads as null.
    static void SetBinaryObject(std::string_view a_Key, const JsonValue& a_Object);
    static JsonValue GetBinaryObject(std::string_view a_Key);

    // Whether use before sign-in is reported.
    static bool debugMode();
    static bool Debug_HasValidUser();
    // From then on, every completed save is handed to per-user storage.
    static void Initialise();

private:
    static void guard(std::string_view operation, std::string_view arguments);
    static void readRecord(Bytes bytes, IRecordSerializable& record);
    static void HandleLocalPlayerPrefsSaved();
    // Per-user storage's answer to a hand-over; the local store is the durable copy either way.
    static void OnStorageSaved(bool /*a_Success*/) {}
};
