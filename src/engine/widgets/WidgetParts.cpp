#include "engine/widgets/WidgetParts.h"

#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

// Comparing tables is several times faster than a dynamic_cast, and this runs for every widget in every frame.
template <class... Exact, class T>
bool take(T*& part, Component& component)
{
    if (&component.type() != &typeOf<T>() && ((&component.type() != &typeOf<Exact>()) && ...))
        return false;
    part = static_cast<T*>(&component);
    return true;
}

} // namespace

WidgetParts::WidgetParts(const SceneObject& object)
{
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (!component.type().builtIn) {
            // A game's own kind of image, which paints itself.
            if (auto* custom = dynamic_cast<Image*>(&component); custom && custom->isEnabled())
                image = custom;
            continue;
        }
        if (take(widget, component) || take(canvas, component) || take(model, component))
            continue;
        if (!component.isEnabled())
            blanked |= dynamic_cast<Graphic*>(&component) != nullptr;
        else
            take(image, component) || take(text, component) || take(button, component) || take(group, component) ||
                take(events, component) || take<RowLayout, ColumnLayout, GridLayout>(layout, component);
    }
    blanked = blanked && !image && !text;
}

} // namespace engine
