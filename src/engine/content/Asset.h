#pragma once

#include "engine/content/Node.h"
#include "engine/core/Ref.h"

namespace engine {

// The base of meshes, materials, textures, sounds and the like. Each kind supplies:
//     static constexpr std::string_view folder = "materials";
//     static Asset<Material> fromContent(const Node& recipe);
// and registers itself with `const RegisteredAsset<Material> registered;`.
class AssetBase {
public:
    virtual ~AssetBase() = default;

    // Its name in the content folder; empty for one made in code or written in place.
    std::string name;
};

// Shares an asset. Going through none throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> asset) : shared(std::move(asset)) {}

    // Loads it on first use; later calls give the same one, for the rest of the run.
    static Asset load(std::string_view name);
    // A name, a recipe written in place, or none.
    static Asset from(const Node& node);

    template <class... Args>
    static Asset make(Args&&... arguments)
    {
        return std::make_shared<T>(std::forward<Args>(arguments)...);
    }

    explicit operator bool() const { return shared != nullptr; }
    T* get() const { return shared.get(); }
    T* operator->() const { return &**this; }
    const std::shared_ptr<T>& owner() const { return shared; }
    bool operator==(const Asset&) const = default;

    T& operator*() const
    {
        if (!shared)
            throwNone(typeid(T));
        return *shared;
    }

private:
    std::shared_ptr<T> shared;
};

struct AssetKind {
    std::string_view folder;
    std::shared_ptr<AssetBase> (*build)(const Node& recipe);

    template <class T>
    static AssetKind of()
    {
        return {T::folder,
                [](const Node& recipe) -> std::shared_ptr<AssetBase> { return T::fromContent(recipe).owner(); }};
    }

    // A recipe may start from another of its folder with `use:`; its own keys then replace the other's.
    // With `params:` and `with:` it takes arguments, as a template does.
    std::shared_ptr<AssetBase> load(std::string_view name, const Node& askedBy = {}) const;
    std::shared_ptr<AssetBase> from(const Node& node) const;

    static std::vector<AssetKind>& all();
    // Forgets the assets that nothing uses any more, so that a scene left behind gives back what it alone used.
    static void releaseUnused();
    static void releaseAll();
};

// Resolves `use:`, `params:` and `with:` of a recipe of that folder.
Node expandRecipe(std::string_view folder, const Node& recipe);
// The body of an item with `params:`, given the `with:` of whoever uses it.
Node bindParameters(const Node& item, const Node& arguments);

template <class T>
struct RegisteredAsset {
    RegisteredAsset() { AssetKind::all().push_back(AssetKind::of<T>()); }
};

template <class T>
Asset<T> Asset<T>::load(std::string_view name)
{
    return std::static_pointer_cast<T>(AssetKind::of<T>().load(name));
}

template <class T>
Asset<T> Asset<T>::from(const Node& node)
{
    return std::static_pointer_cast<T>(AssetKind::of<T>().from(node));
}

} // namespace engine
