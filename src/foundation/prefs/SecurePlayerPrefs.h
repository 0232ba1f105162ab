#pragma once

#include "foundation/prefs/EnginePlayerPrefs.h"

// Keeps entries in the local store under the digest of their key, enciphered behind a marker, so that casual editing
// is noticed. An altered entry is logged and reads as empty or 0, never as the caller's default.
class SecurePlayerPrefs : public Base64PlayerPrefs {
public:
    static constexpr std::string_view ENCRYPTION_PREFIX = "qp:";
    // The pass phrase that the cipher key is made from, set in the service settings.
    static const std::string& ENCRYPTION_KEY();

    // MD5, and its Base64 text.
    static Bytes HashStringToByte(std::string_view stringToHash);
    static std::string HashString(std::string_view stringToHash);
    // Triple-DES, with Base64 on the enciphered side. A failure is logged and gives the empty string.
    static std::string Encrypt(std::string_view stringToEncrypt);
    static std::string Decrypt(std::string_view stringToDecrypt);

    static std::string EncryptPlayerPrefsValue(std::string_view PlayerPrefsValue);
    static std::string EncryptPlayerPrefsValueInt(int PlayerPrefsValue);
    static std::string EncryptPlayerPrefsValueFloat(float PlayerPrefsValue);
    static std::string DecryptPlayerPrefsValue(std::string_view encryptedPlayerPrefsValue);
    static int DecryptPlayerPrefsValueInt(std::string_view encryptedPlayerPrefsValue);
    static float DecryptPlayerPrefsValueFloat(std::string_view encryptedPlayerPrefsValue);

    static void SetFloat(std::string_view a_Key, float a_Value);
    static void SetInt(std::string_view a_Key, int a_Value);
    static void SetString(std::string_view a_Key, std::string_view a_Value);
    static float GetFloat(std::string_view a_Key, float a_DefaultValue = 0);
    static int GetInt(std::string_view a_Key, int a_DefaultValue = 0);
    static std::string GetString(std::string_view a_Key, std::string_view a_DefaultValue = {});
    static bool HasKey(std::string_view a_Key);
    static void Save();
    static void DeleteKey(std::string_view a_Key);
    // Plain entries too.
    static void DeleteAll();

    void _SetFloat(std::string_view key, float value) override { SetFloat(key, value); }
    void _SetInt(std::string_view key, int value) override { SetInt(key, value); }
    void _SetString(std::string_view key, std::string_view value) override { SetString(key, value); }
    float _GetFloat(std::string_view key, float fallback = 0) const override { return GetFloat(key, fallback); }
    int _GetInt(std::string_view key, int fallback = 0) const override { return GetInt(key, fallback); }
    std::string _GetString(std::string_view key, std::string_view fallback = {}) const override
    {
        return GetString(key, fallback);
    }
    bool _HasKey(std::string_view key) const override { return HasKey(key); }
    void _Save() override { Save(); }
    void _DeleteKey(std::string_view key) override { DeleteKey(key); }
    void _DeleteAll() override { DeleteAll(); }
};
