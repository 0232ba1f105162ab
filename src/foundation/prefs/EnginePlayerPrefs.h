#pragma once

#include "foundation/prefs/IPlayerPrefs.h"

// A store whose values end up in the engine's preferences, which know no byte arrays: it keeps them as Base64 text.
class Base64PlayerPrefs : public IPlayerPrefs {
public:
    // Ignores none, and an empty key.
    void _SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Value) final;
    // None for an empty text, and, with an error in the log, for a damaged one.
    std::optional<Bytes> _GetBytes(std::string_view a_Key) const final;
    std::string_view _SaveLocationName() const final { return "Engine Player Prefs"; }
};

// The engine's preferences as a store.
class EnginePlayerPrefs : public Base64PlayerPrefs {
public:
    void _SetFloat(std::string_view a_Key, float a_Value) override;
    void _SetInt(std::string_view a_Key, int a_Value) override;
    void _SetString(std::string_view a_Key, std::string_view a_Value) override;
    float _GetFloat(std::string_view a_Key, float a_DefaultValue = 0) const override;
    int _GetInt(std::string_view a_Key, int a_DefaultValue = 0) const override;
    std::string _GetString(std::string_view a_Key, std::string_view a_DefaultValue = {}) const override;
    bool _HasKey(std::string_view a_Key) const override;
    void _Save() override;
    void _DeleteKey(std::string_view a_Key) override;
    void _DeleteAll() override;

    // Whether a key may be copied to cloud storage. Settings and the touch layout belong to the device.
    static bool canUseCloud(std::string_view pref);

private:
    virtual std::string storedKey(std::string_view a_Key) const { return std::string(a_Key); }
};

// The same, with the current user's prefix before every key. _DeleteAll deletes the keys of all users.
class UniqueUserPlayerPrefs : public EnginePlayerPrefs {
public:
    static void SetKeyPrefix(std::string a_KeyPrefix) { m_KeyPrefix = std::move(a_KeyPrefix); }
    static void ClearKeyPrefix() { m_KeyPrefix.clear(); }

private:
    std::string storedKey(std::string_view a_Key) const override { return m_KeyPrefix + std::string(a_Key); }

    static inline std::string m_KeyPrefix;
};
