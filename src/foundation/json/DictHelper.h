#pragma once

#include "foundation/json/JsonValue.h"
#include "game.h"

// Typed reads from a decoded JSON dictionary, which may be null. None of them fails: each falls back on its default,
// and with a_DoDebug logs why. The short forms are silent about a null dictionary.
namespace DictHelper {

// An item is none where the list holds null, or something that is no dictionary.
using StringArray = std::vector<std::optional<std::string>>;
using DictArray = std::vector<std::optional<JsonDict>>;

void explainDefault(const JsonDict* dict, std::string_view key, const JsonValue& fallback);

// A number is also read from the text of any other value.
template <class T>
T GetValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, T a_DefaultValue, bool a_DoDebug = false)
{
    if (const JsonValue* value = a_Dict ? a_Dict->find(a_Key) : nullptr) {
        if constexpr (!OneOf<T, int, float>)
            if (const T* same = value->get<T>())
                return *same;
        if constexpr (OneOf<T, int, std::int64_t, float, double>)
            if (const std::optional<T> number = value->parsedAs<T>())
                return *number;
    }
    if (a_DoDebug)
        explainDefault(a_Dict, a_Key, a_DefaultValue);
    return a_DefaultValue;
}

template <class T>
T GetValue(const JsonDict* a_Dict, std::string_view a_Key, T a_DefaultValue, bool a_DoDebug = false)
{
    return GetValueFromDict(a_Dict, a_Key, std::move(a_DefaultValue), a_DoDebug && a_Dict);
}

// These cut a fraction off, and an int keeps the low 32 bits.
std::int64_t GetLongValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, std::int64_t a_DefaultValue,
                                  bool a_DoDebug = false);
std::int64_t GetLongValue(const JsonDict* a_Dict, std::string_view a_Key, std::int64_t a_DefaultValue,
                          bool a_DoDebug = false);
int GetIntValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, int a_DefaultValue, bool a_DoDebug = false);
int GetIntValue(const JsonDict* a_Dict, std::string_view a_Key, int a_DefaultValue, bool a_DoDebug = false);

double GetDoubleValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, double a_DefaultValue,
                              bool a_DoDebug = false);
float GetFloatValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, float a_DefaultValue,
                            bool a_DoDebug = false);
float GetFloatValue(const JsonDict* a_Dict, std::string_view a_Key, float a_DefaultValue, bool a_DoDebug = false);

StringArray GetStringArrayFromJsonDict(const JsonDict* a_JSONDict, std::string_view a_Key, StringArray a_DefaultValue,
                                       bool a_DoDebug = false);
DictArray GetDictArrayFromJsonDict(const JsonDict* a_JSONDict, std::string_view a_Key, DictArray a_DefaultValue,
                                   bool a_DoDebug = false);
inline constexpr auto GetStringArrayValue = GetStringArrayFromJsonDict;
inline constexpr auto GetDictArrayValue = GetDictArrayFromJsonDict;

inline std::vector<JsonDict::Entry> ToArray(const JsonDict& a_Dict)
{
    return a_Dict.entries();
}

// The items that are a T.
template <class T>
std::vector<T> ConvertListOfObjectsToType(const JsonList* a_ListOfObjects)
{
    std::vector<T> found;
    if (a_ListOfObjects)
        for (const JsonValue& item : *a_ListOfObjects)
            if (const T* same = item.get<T>())
                found.push_back(*same);
    return found;
}

} // namespace DictHelper
