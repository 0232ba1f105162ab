#pragma once

#include "game.h"

namespace TransformExtensions {

// Depth first, the object itself first, active or not.
Ref<SceneObject> FindChildRecursively(SceneObject& object, std::string_view name);
void SetLayerRecursively(SceneObject& object, int layer);
void ResetLocalPositionScaleRotation(SceneObject& object);

} // namespace TransformExtensions

namespace Predicate {

// Destroys the object or component, if it is live. For emptying a list with std::erase_if.
template <class T>
bool RemoveAndDestroy(const Ref<T>& target)
{
    if (target) {
        if constexpr (std::same_as<T, SceneObject>)
            target->destroy();
        else
            target->destroyComponent();
    }
    return true;
}

} // namespace Predicate
