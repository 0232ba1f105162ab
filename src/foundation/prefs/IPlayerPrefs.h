/*
 * Declares the interface through which callers use different stores alike, with a setter and
 * getter for each kind of value.
 */
#pragma once

#include "foundation/records/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

// A store of values under string keys.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual void _SetFloat(std::string_view a_Key, float a_Value) = 0;
    virtual void _SetInt(std::string_view a_Key, int a_Value) = 0;
    virtual void _SetString(std::string_view a_Key, std::string_view a_Value) = 0;
    // Stores differ on none: Base64PlayerPrefs ignores it, InMemoryPlayerPrefs keeps it as a
    // value.
    virtual void _SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Value) = 0;

    // Default arguments follow the static type of the call, not the override that runs, so
    // overrides should repeat the same defaults.
    virtual float _GetFloat(std::string_view a_Key, float a_DefaultValue = 0) const = 0;
    virtual int _GetInt(std::string_view a_Key, int a_DefaultValue = 0) const = 0;
    virtual std::string _GetString(std::string_view a_Key, std::string_view a_DefaultValue = {}) const = 0;
    // None can mean a missing key as well as a stored none.
    virtual std::optional<Bytes> _GetBytes(std::string_view a_Key) const = 0;

    virtual bool _HasKey(std::string_view a_Key) const = 0;
    virtual void _Save() = 0;
    virtual void _DeleteKey(std::string_view a_Key) = 0;
    virtual void _DeleteAll() = 0;
    // Stores with the same name keep their data in the same place.
    virtual std::string_view _SaveLocationName() const = 0;
};
