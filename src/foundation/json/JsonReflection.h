#pragma once

#include "foundation/json/DataAnnotations.h"
#include "foundation/json/JsonCodec.h"
#include "game.h"

#include <any>

// Objects to JSON dictionaries and back. A class lists its members, and says whether it may be written:
//     using VRXSerializableClassAttribute = Ship;
//     void describeJson(JsonMembers& members) { members.field("fuel", fuel, {{.ShortName = "f"}}); }

// Marks a member as written. A member without it can still be filled.
struct VRXSerializableAttribute {
    // When editor data is excluded, the member is left out, or stands under this name.
    bool EditorOnly = false;
    std::string ShortName;
};

class JsonMembers;

template <class T>
concept JsonClass = requires(T& object, JsonMembers& members)
{
    object.describeJson(members);
};

namespace JsonCodec {

// The mark names its own class, so a derived class does not inherit it.
template <class T>
concept ClassHasJsonCodecSerializeAttribute =
    JsonClass<T> && std::same_as<typename T::VRXSerializableClassAttribute, T>;

template <class T>
JsonValue toValue(const T& value, bool a_ExcludeEditor);
// None, with an error in the log, when the value does not suit the type. Null gives the type's default.
template <class T>
std::optional<T> GetObjectOfMatchingType(const JsonValue& a_CurrentValue);

} // namespace JsonCodec

// The members of one object.
class JsonMembers {
public:
    using Mark = std::optional<VRXSerializableAttribute>;

    template <JsonClass T>
    explicit JsonMembers(T& object) : typeName(className(typeid(T)))
    {
        object.describeJson(*this);
    }

    template <class T>
    JsonMembers& field(std::string name, T& value, Mark mark = {})
    {
        fields.push_back(member<T>(
            std::move(name), [&value] { return value; }, [&value](T given) { value = std::move(given); },
            std::move(mark)));
        return *this;
    }

    // Either accessor may be empty.
    template <class T>
    JsonMembers& property(std::string name, std::function<T()> get, std::function<void(T)> set, Mark mark = {})
    {
        properties.push_back(member<T>(std::move(name), std::move(get), std::move(set), std::move(mark)));
        return *this;
    }

    // Puts a data annotation on the member of that name; with an empty name, on the class.
    JsonMembers& annotate(std::string name, std::any annotation)
    {
        annotations.emplace(std::move(name), std::move(annotation));
        return *this;
    }

    template <class Attribute>
    std::optional<Attribute> annotationOf(const std::string& name) const
    {
        for (auto [each, end] = annotations.equal_range(name); each != end; ++each)
            if (const auto* found = std::any_cast<Attribute>(&each->second))
                return *found;
        return std::nullopt;
    }

    JsonDict toDictionary(bool excludeEditor) const;
    // Logs each entry that finds no place, and goes on.
    void fill(const JsonDict* dict) const;

private:
    struct Member {
        std::string name;
        Mark mark;
        std::function<JsonValue(bool excludeEditor)> read;
        std::function<void(const JsonValue&)> write;
    };

    template <class T>
    static Member member(std::string name, std::function<T()> get, std::function<void(T)> set, Mark mark)
    {
        Member made{std::move(name), std::move(mark)};
        if (get)
            made.read = [get](bool excludeEditor) { return JsonCodec::toValue(get(), excludeEditor); };
        if (set)
            made.write = [set](const JsonValue& value) {
                if (std::optional<T> converted = JsonCodec::GetObjectOfMatchingType<T>(value))
                    set(std::move(*converted));
            };
        return made;
    }

    std::vector<const Member*> membersFor(const std::string& key) const;

    std::string typeName;
    std::vector<Member> fields;
    std::vector<Member> properties;
    std::multimap<std::string, std::any> annotations;
};

namespace JsonCodec {

template <class T>
concept Dictionary = requires
{
    typename T::mapped_type;
};

template <class T>
concept List = std::ranges::range<T> && !Dictionary<T> && !std::is_convertible_v<T, std::string_view>;

template <JsonClass T>
JsonDict ToDictionary(const T& a_Object, bool a_ExcludeEditor = false)
{
    // One list serves both directions; nothing is changed here.
    return JsonMembers(const_cast<T&>(a_Object)).toDictionary(a_ExcludeEditor);
}

template <JsonClass T>
void FromDictionary(const JsonDict* a_JSONDict, T& a_Object)
{
    JsonMembers(a_Object).fill(a_JSONDict);
}

template <JsonClass T>
void jsonDecodeClass(std::string_view a_JSON, T& a_Class)
{
    FromDictionary(jsonDecode(a_JSON).get<JsonDict>(), a_Class);
}

template <class T>
std::optional<std::string> jsonEncode(const T& json, bool a_Pretty, bool a_ExcludeEditor)
{
    return jsonEncode(toValue(json, a_ExcludeEditor), a_Pretty);
}

template <class T>
JsonValue toValue(const T& value, [[maybe_unused]] bool a_ExcludeEditor)
{
    if constexpr (OneOf<T, JsonValue, JsonDict, bool>) {
        return value;
    } else if constexpr (std::is_convertible_v<T, std::string_view> || std::same_as<T, char>) {
        return std::string() + value;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (Dictionary<T>) {
        JsonDict dict;
        for (const auto& [key, item] : value)
            dict.set(toValue(key, a_ExcludeEditor).text(), toValue(item, a_ExcludeEditor));
        return dict;
    } else if constexpr (List<T>) {
        JsonList list;
        for (const auto& item : value)
            list.push_back(toValue(item, a_ExcludeEditor));
        return list;
    } else if constexpr (ClassHasJsonCodecSerializeAttribute<T>) {
        return ToDictionary(value, a_ExcludeEditor);
    } else {
        return JsonValue::Unwritable{};
    }
}

namespace detail {

void reportMismatch(const std::type_info& wanted, const JsonValue& given);

template <class T>
std::optional<T> convert(const JsonValue& value)
{
    if constexpr (std::same_as<T, JsonValue>) {
        return value;
    } else if constexpr (OneOf<T, JsonDict, bool, std::string>) {
        if (const T* same = value.get<T>())
            return *same;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value.parsedAs<T>();
    } else if constexpr (std::is_enum_v<T>) {
        if (const std::optional<int> number = value.parsedAs<int>())
            return static_cast<T>(*number);
    } else if constexpr (Dictionary<T>) {
        if (const JsonDict* dict = value.get<JsonDict>()) {
            T converted;
            for (const auto& entry : dict->entries())
                if (auto key = GetObjectOfMatchingType<typename T::key_type>(entry.key))
                    if (auto item = GetObjectOfMatchingType<typename T::mapped_type>(entry.value))
                        converted.emplace(std::move(*key), std::move(*item));
            return converted;
        }
    } else if constexpr (List<T>) {
        if (const JsonList* list = value.get<JsonList>()) {
            using Item = typename T::value_type;
            T converted;
            for (const JsonValue& item : *list)
                converted.push_back(GetObjectOfMatchingType<Item>(item).value_or(Item{}));
            return converted;
        }
    } else if constexpr (JsonClass<T>) {
        if (const JsonDict* dict = value.get<JsonDict>()) {
            T object{};
            FromDictionary(dict, object);
            return object;
        }
    }
    return std::nullopt;
}

} // namespace detail

template <class T>
std::optional<T> GetObjectOfMatchingType(const JsonValue& a_CurrentValue)
{
    std::optional<T> converted = a_CurrentValue.isNull() ? T{} : detail::convert<T>(a_CurrentValue);
    if (!converted)
        detail::reportMismatch(typeid(T), a_CurrentValue);
    return converted;
}

} // namespace JsonCodec

namespace JsonCodecExtensions {

template <class T>
std::optional<std::string> ToJSON(const T& obj, bool a_Pretty = false)
{
    return JsonCodec::jsonEncode(obj, a_Pretty, false);
}

inline JsonValue FromJSON(std::string_view a_JSON)
{
    return JsonCodec::jsonDecode(a_JSON);
}

} // namespace JsonCodecExtensions
