#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace engine {

// Resolves what a field's text refers to while content is read.
class Reader {
public:
    // "/gate/lock" counts from the top of the file it is written in; ".", "lock" and "../gate" from the own object.
    virtual SceneObject& object(const Node& path) = 0;

protected:
    ~Reader() = default;
};

// Leads from the parts of a cloned object to their copies.
class Remap {
public:
    void add(const Entity& original, Entity& copy) { copies[&original] = &copy; }

    // Anything outside the clone stays as it is.
    Entity* operator()(Entity* original) const;

private:
    std::unordered_map<const Entity*, Entity*> copies;
};

// How a type is read from content, printed and, if it holds references, remapped in a clone.
// Specialise it to make a new type usable as a field.
template <class T>
struct Codec;

template <class T>
void remapValue(T& value, const Remap& remap)
{
    if constexpr (requires { Codec<T>::remap(value, remap); })
        Codec<T>::remap(value, remap);
}

template <class T>
std::string printValue(const T& value)
{
    if constexpr (requires { Codec<T>::print(value); })
        return Codec<T>::print(value);
    else
        return "?";
}

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <class T>
concept PlainValue = OneOf<T, bool, int, float, std::string, Vec2, Vec3, Quat, Color> || std::is_enum_v<T>;

template <class T>
concept Record = !std::derived_from<T, Entity> && requires(Type<T> & type)
{
    T::describe(type);
};

template <PlainValue T>
struct Codec<T> {
    // None leaves the default, so that a template's parameter can be optional.
    static void read(T& value, const Node& node, Reader&)
    {
        if (node)
            value = node.as<T>();
    }

    static std::string print(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            return std::string(enumName(value));
        else if constexpr (std::same_as<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::same_as<T, int>)
            return std::to_string(value);
        else if constexpr (std::same_as<T, std::string>)
            return value;
        else if constexpr (std::same_as<T, Quat>)
            return toText(value.eulerAngles());
        else
            return toText(value);
    }
};

template <Record T>
struct Codec<T> {
    static void read(T& value, const Node& node, Reader& reader) { typeOf<T>().read(&value, node, reader); }
    static void remap(T& value, const Remap& remap) { typeOf<T>().remap(&value, remap); }
    static std::string print(const T& value) { return typeOf<T>().print(&value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(std::vector<T>& list, const Node& node, Reader& reader)
    {
        list.clear();
        for (const Node& item : node.items())
            Codec<T>::read(list.emplace_back(), item, reader);
    }

    static void remap(std::vector<T>& list, const Remap& remap)
    {
        if constexpr (!PlainValue<T>)
            for (T& item : list)
                remapValue(item, remap);
    }

    static std::string print(const std::vector<T>& list)
    {
        std::string text;
        for (const T& item : list)
            text.append(text.empty() ? "" : ", ").append(printValue(item));
        return "[" + text + "]";
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(std::optional<T>& value, const Node& node, Reader& reader)
    {
        if (node)
            Codec<T>::read(value ? *value : value.emplace(), node, reader);
        else
            value.reset();
    }

    static void remap(std::optional<T>& value, const Remap& remap)
    {
        if (value)
            remapValue(*value, remap);
    }

    static std::string print(const std::optional<T>& value) { return value ? printValue(*value) : "none"; }
};

// The component of that class on the object at `path`; "path#2" names the second.
Component& componentAt(const Node& path, Reader& reader, bool (*matches)(const Component&), const std::type_info& type);

template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& ref, const Node& path, Reader& reader)
    {
        if (!path)
            ref = nullptr;
        else if constexpr (std::same_as<T, SceneObject>)
            ref = reader.object(path);
        else
            ref = static_cast<T&>(componentAt(path, reader, matches, typeid(T)));
    }

    static void remap(Ref<T>& ref, const Remap& remap) { ref = static_cast<T*>(remap(ref.get())); }

    static std::string print(const Ref<T>& ref)
    {
        if constexpr (std::same_as<T, SceneObject>)
            return ref ? ref->path() : "none";
        else
            return ref ? ref->Component::object().path() : "none";
    }

    static bool matches(const Component& component) { return Ref<const Component>(component).as<T>().get(); }
};

template <class T>
struct Codec<Asset<T>> {
    static void read(Asset<T>& asset, const Node& node, Reader&) { asset = Asset<T>::from(node); }
    static std::string print(const Asset<T>& asset) { return asset ? asset->AssetBase::name : "none"; }
};

// Layer names, "all", or "rays" for all that rays hit by default; "-Water" takes a layer out again.
template <>
struct Codec<LayerMask> {
    static void read(LayerMask& mask, const Node& node, Reader&);
    static std::string print(LayerMask mask);
};

// A layer by its name.
int readLayer(const Node& name);

} // namespace engine
