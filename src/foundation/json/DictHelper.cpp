#include "foundation/json/DictHelper.h"

namespace DictHelper {
namespace {

constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t noLong = std::numeric_limits<std::int64_t>::min();

const JsonList* listIn(const JsonDict* dict, std::string_view key, std::string_view ofWhat, bool debug)
{
    if (!dict)
        return nullptr;
    const JsonValue* value = dict->find(key);
    const JsonList* list = value ? value->get<JsonList>() : nullptr;
    if (debug && !value)
        Log::error("JSON Dict doesnt have key [{}]. Cant get {} array from this dict.", key, ofWhat);
    else if (debug && !list)
        Log::error("OBJ is unknown type - [{}]. Cant get {} array from it.", value->kindName(), ofWhat);
    return list;
}

} // namespace

void explainDefault(const JsonDict* dict, std::string_view key, const JsonValue& fallback)
{
    if (!dict)
        Log::warning("Dictionary is NULL - cant get key [{}], returning default value.", key);
    else if (const JsonValue* value = dict->find(key))
        Log::warning("Dictionary DOES have the key [{}], but it is not of type [{}] - it is actually of type [{}] with "
                     "value [{}]. Returning default value of [{}]...",
                     key, fallback.kindName(), value->kindName(), value->text(), fallback.text());
    else
        Log::warning("Dictionary does not have key [{}], returning default value of [{}]...", key, fallback.text());
}

std::int64_t GetLongValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, std::int64_t a_DefaultValue,
                                  bool a_DoDebug)
{
    if (const std::int64_t whole = GetValueFromDict(a_Dict, a_Key, noLong); whole != noLong)
        return whole;
    if (const double number = GetValueFromDict(a_Dict, a_Key, noNumber); std::abs(number) < 0x1p63)
        return static_cast<std::int64_t>(number);
    if (a_DoDebug)
        Log::warning("Dictionary does not have key [{}], returning default long value of [{}]...", a_Key,
                     a_DefaultValue);
    return a_DefaultValue;
}

std::int64_t GetLongValue(const JsonDict* a_Dict, std::string_view a_Key, std::int64_t a_DefaultValue, bool a_DoDebug)
{
    return GetLongValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug && a_Dict);
}

int GetIntValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, int a_DefaultValue, bool a_DoDebug)
{
    return static_cast<int>(GetLongValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug));
}

int GetIntValue(const JsonDict* a_Dict, std::string_view a_Key, int a_DefaultValue, bool a_DoDebug)
{
    return GetIntValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug && a_Dict);
}

double GetDoubleValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, double a_DefaultValue, bool a_DoDebug)
{
    if (const double number = GetValueFromDict(a_Dict, a_Key, noNumber); !std::isnan(number))
        return number;
    if (a_DoDebug)
        Log::warning("Dictionary does not have key [{}], returning default float value of [{}]...", a_Key,
                     a_DefaultValue);
    return a_DefaultValue;
}

float GetFloatValueFromDict(const JsonDict* a_Dict, std::string_view a_Key, float a_DefaultValue, bool a_DoDebug)
{
    return static_cast<float>(GetDoubleValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug));
}

float GetFloatValue(const JsonDict* a_Dict, std::string_view a_Key, float a_DefaultValue, bool a_DoDebug)
{
    return GetFloatValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug && a_Dict);
}

StringArray GetStringArrayFromJsonDict(const JsonDict* a_JSONDict, std::string_view a_Key, StringArray a_DefaultValue,
                                       bool a_DoDebug)
{
    const JsonList* list = listIn(a_JSONDict, a_Key, "string", a_DoDebug);
    if (!list)
        return a_DefaultValue;
    StringArray texts;
    for (const JsonValue& item : *list)
        texts.push_back(item.isNull() ? std::nullopt : std::optional(item.text()));
    return texts;
}

DictArray GetDictArrayFromJsonDict(const JsonDict* a_JSONDict, std::string_view a_Key, DictArray a_DefaultValue,
                                   bool a_DoDebug)
{
    const JsonList* list = listIn(a_JSONDict, a_Key, "dict", a_DoDebug);
    if (!list)
        return a_DefaultValue;
    DictArray dicts;
    for (const JsonValue& item : *list)
        dicts.push_back(item.get<JsonDict>() ? std::optional(*item.get<JsonDict>()) : std::nullopt);
    return dicts;
}

} // namespace DictHelper
