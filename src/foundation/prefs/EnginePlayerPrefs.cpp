/*
 * Adapts the engine's preferences to the store interface. Numbers and strings pass straight
 * through under the name that storedKey() gives, while byte arrays take a detour as Base64 text
 * through the virtual string functions. A derived store can thus change the key names or the
 * string handling and leave the byte code as it is.
 */
#include "foundation/prefs/EnginePlayerPrefs.h"

#include "engine/storage/Preferences.h"
#include "foundation/text/Base64.h"
#include "game.h"

void Base64PlayerPrefs::_SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Value)
{
    // None leaves an earlier value in place rather than deleting it. An empty array encodes to an
    // empty text, so it reads back as none.
    if (a_Value && !a_Key.empty())
        _SetString(a_Key, Base64::encode(*a_Value));
}

std::optional<Bytes> Base64PlayerPrefs::_GetBytes(std::string_view a_Key) const
{
    try {
        // A missing key yields the empty default, and so ends as none without an error in the log.
        if (const std::string text = _GetString(a_Key); !text.empty())
            return Base64::decode(text);
    } catch (const std::invalid_argument& failure) {
        Log::error("Cannot read the saved bytes of [{}]: {}.", a_Key, failure.what());
    }
    return std::nullopt;
}

void EnginePlayerPrefs::_SetFloat(std::string_view a_Key, float a_Value)
{
    // Each function that takes a key must go through storedKey(), or a value would be written
    // under one name and sought under another. With the prefix "a_" in UniqueUserPlayerPrefs,
    // "coins" is stored as "a_coins".
    Preferences::setFloat(storedKey(a_Key), a_Value);
}

void EnginePlayerPrefs::_SetInt(std::string_view a_Key, int a_Value)
{
    Preferences::setInt(storedKey(a_Key), a_Value);
}

void EnginePlayerPrefs::_SetString(std::string_view a_Key, std::string_view a_Value)
{
    Preferences::setString(storedKey(a_Key), a_Value);
}

float EnginePlayerPrefs::_GetFloat(std::string_view a_Key, float a_DefaultValue) const
{
    return Preferences::getFloat(storedKey(a_Key), a_DefaultValue);
}

int EnginePlayerPrefs::_GetInt(std::string_view a_Key, int a_DefaultValue) const
{
    return Preferences::getInt(storedKey(a_Key), a_DefaultValue);
}

std::string EnginePlayerPrefs::_GetString(std::string_view a_Key, std::string_view a_DefaultValue) const
{
    return Preferences::getString(storedKey(a_Key), a_DefaultValue);
}

bool EnginePlayerPrefs::_HasKey(std::string_view a_Key) const
{
    return Preferences::has(storedKey(a_Key));
}

// During play, so the frame does not wait for the disk. The engine's stop writes whatever is left.
void EnginePlayerPrefs::_Save()
{
    Preferences::saveInBackground();
}

void EnginePlayerPrefs::_DeleteKey(std::string_view a_Key)
{
    Preferences::remove(storedKey(a_Key));
}

void EnginePlayerPrefs::_DeleteAll()
{
    Preferences::removeAll();
}

// The listed names are looked for inside the key, so a user's prefix before "musicVolume" does not
// let it through. The "Orig" names need their own entries, because "shootButtonPosX" is no part of
// "shootButtonPosOrigX". A key that matches nothing counts as fit for the cloud, so a new device
// setting has to be added here.
bool EnginePlayerPrefs::canUseCloud(std::string_view pref)
{
    // clang-format off
    static constexpr std::string_view deviceKeys[] = {
        "musicVolume", "sfxVolume", "shadowSettings", "bloomSettings", "cinematicSettings", "antiAliasing",
        "shootAutoTarget", "invertSettings", "fullscreenSettings", "viewSettings", "aimSensitivity", "aimYSensitivity",
        "moveSensitivity", "opacitySettings", "vibrationSettings", "invertShipSettings", "headBobSettings",
        "mouseSmoothSettings",
        "shootButtonPosX", "shootButtonPosY", "shootButtonPosOrigX", "shootButtonPosOrigY",
        "jumpButtonPosX", "jumpButtonPosY", "jumpButtonPosOrigX", "jumpButtonPosOrigY",
        "switchButtonPosX", "switchButtonPosY", "switchButtonPosOrigX", "switchButtonPosOrigY"};
    // clang-format on
    return std::ranges::none_of(deviceKeys, [pref](std::string_view key) { return contains(pref, key); });
}
