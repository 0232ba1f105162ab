#pragma once

#include "foundation/prefs/IPlayerPrefs.h"

class RecordSerializer;

// A store that lives in memory and outlasts the run only as a byte stream. All instances share one set of values.
// Each kind has its own table, so one key can hold an int, a float, a string and bytes at once.
class InMemoryPlayerPrefs : public IPlayerPrefs {
public:
    static constexpr int SERIALIZE_VERSION = 2;

    static void SetFloat(std::string_view a_Key, float a_Value);
    static void SetInt(std::string_view a_Key, int a_Value);
    static void SetString(std::string_view a_Key, std::string_view a_Value);
    // None is a value too.
    static void SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Bytes);
    static float GetFloat(std::string_view a_Key, float a_DefaultValue = 0);
    static int GetInt(std::string_view a_Key, int a_DefaultValue = 0);
    static std::string GetString(std::string_view a_Key, std::string_view a_DefaultValue = {});
    static std::optional<Bytes> GetBytes(std::string_view a_Key);
    static bool HasKey(std::string_view a_Key);
    static void Save() {}
    static void DeleteKey(std::string_view a_Key);
    static void DeleteAll();

    static void SerializePlayerPrefs(RecordSerializer& a_RecordSerializer);
    // A stream that ends early throws; tables that it did not reach stay as they were.
    static void DeserializePlayerPrefs(RecordSerializer& a_RecordSerializer);

    void _SetFloat(std::string_view key, float value) override { SetFloat(key, value); }
    void _SetInt(std::string_view key, int value) override { SetInt(key, value); }
    void _SetString(std::string_view key, std::string_view value) override { SetString(key, value); }
    void _SetBytes(std::string_view key, const std::optional<Bytes>& value) override { SetBytes(key, value); }
    float _GetFloat(std::string_view key, float fallback = 0) const override { return GetFloat(key, fallback); }
    int _GetInt(std::string_view key, int fallback = 0) const override { return GetInt(key, fallback); }
    std::string _GetString(std::string_view key, std::string_view fallback = {}) const override
    {
        return GetString(key, fallback);
    }
    std::optional<Bytes> _GetBytes(std::string_view key) const override { return GetBytes(key); }
    bool _HasKey(std::string_view key) const override { return HasKey(key); }
    void _Save() override { Save(); }
    void _DeleteKey(std::string_view key) override { DeleteKey(key); }
    void _DeleteAll() override { DeleteAll(); }
    std::string_view _SaveLocationName() const override { return "In Memory Player Prefs"; }
};
