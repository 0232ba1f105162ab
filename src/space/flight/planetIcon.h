#pragma once

#include "game.h"

// Keeps a name and a marker over a planet or station in flight, for as long as it is in view.
class planetIcon : public Component {
public:
    Ref<Renderer> targetRenderer;
    // A Text and an Image, copied into `targetCanvas`.
    Template label;
    Template icon;
    Ref<SceneObject> targetCanvas;
    Ref<Camera> cam;

    void setTarget(const std::string& nme);
    void clearTarget();

    static void describe(Type<planetIcon>& type);

private:
    void lateUpdate() override;

    void pin(SceneObject& widget, Vec3 point) const;

    Ref<SceneObject> nameText;
    Ref<SceneObject> iconImage;
};
