#pragma once

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Layout;
class MeshRenderer;
class PointerEvents;
class SceneObject;
class Text;
class Widget;

// The components of one object that matter to a page, found in a single pass.
struct WidgetParts {
    explicit WidgetParts(const SceneObject& object);

    // These three also when disabled.
    Widget* widget = nullptr;
    Canvas* canvas = nullptr;
    MeshRenderer* model = nullptr;

    Image* image = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
    Layout* layout = nullptr;
    Button* button = nullptr;
    PointerEvents* events = nullptr;
    // Whether it has graphics, but all of them are disabled.
    bool blanked = false;

    bool handlesPointer() const { return button || events; }
};

} // namespace engine
