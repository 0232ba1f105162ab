#include "foundation/json/JsonReflection.h"

JsonDict JsonMembers::toDictionary(bool excludeEditor) const
{
    JsonDict dict;
    for (const std::vector<Member>* group : {&fields, &properties}) {
        for (const Member& each : *group) {
            if (!each.mark || !each.read || (excludeEditor && each.mark->EditorOnly))
                continue;
            const bool shortened = excludeEditor && !each.mark->ShortName.empty();
            dict.set(shortened ? each.mark->ShortName : each.name, each.read(excludeEditor));
        }
    }
    return dict;
}

// Names come before short names, and fields before properties.
std::vector<const JsonMembers::Member*> JsonMembers::membersFor(const std::string& key) const
{
    std::vector<const Member*> found;
    for (const bool byShortName : {false, true}) {
        for (const std::vector<Member>* group : {&fields, &properties}) {
            for (const Member& each : *group)
                if (byShortName ? !key.empty() && each.mark && each.mark->ShortName == key : each.name == key)
                    found.push_back(&each);
            if (!found.empty())
                return found;
        }
    }
    return found;
}

void JsonMembers::fill(const JsonDict* dict) const
{
    if (!dict) {
        Log::error("JSON Dict is null! Cannot load from dictionary!");
        return;
    }
    for (const auto& [key, value] : dict->entries()) {
        const std::vector<const Member*> targets = membersFor(key);
        if (targets.empty())
            Log::error(
                "Loading field name [{}], but cant find a matching field or property! Skipping it. (Value is [{}].",
                key, value.text());
        for (const Member* target : targets) {
            if (target->write)
                target->write(value);
            else
                Log::error("Property exists, but you cannot write to it for [{0}] on object [{1}] of type [{1}]! "
                           "Wanted to set it to value [{2}].",
                           key, typeName, value.text());
        }
    }
}

void JsonCodec::detail::reportMismatch(const std::type_info& wanted, const JsonValue& given)
{
    Log::error("Value type mismatch - field is expecting a [{}], but you are giving it a [{}]!", className(wanted),
               given.kindName());
}
