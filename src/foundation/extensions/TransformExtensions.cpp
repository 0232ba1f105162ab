#include "foundation/extensions/TransformExtensions.h"

namespace TransformExtensions {

Ref<SceneObject> FindChildRecursively(SceneObject& object, std::string_view name)
{
    if (object.name() == name)
        return object;
    for (int i = 0; i < object.childCount(); ++i)
        if (const Ref<SceneObject> found = FindChildRecursively(object.child(i), name))
            return found;
    return nullptr;
}

void SetLayerRecursively(SceneObject& object, int layer)
{
    object.setLayer(layer);
    for (int i = 0; i < object.childCount(); ++i)
        SetLayerRecursively(object.child(i), layer);
}

void ResetLocalPositionScaleRotation(SceneObject& object)
{
    object.setLocalScale(Vec3::one);
    object.setLocalPosition(Vec3::zero);
    object.setLocalRotation(Quat::identity);
}

} // namespace TransformExtensions
