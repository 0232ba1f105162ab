#pragma once

#include "ui/input/controllerTypeManager.h"

// Shows objects for one input type only.
class ActivateOnControllerType : public Component {
public:
    controllerTypeManager::controllerTypes m_Type = controllerTypeManager::controllerTypes::screen;
    std::vector<Ref<SceneObject>> m_ObjectsToEnable;
    // Leaves the objects as they are.
    bool ignoreForMobile = false;

    static void describe(Type<ActivateOnControllerType>& type);

private:
    void onEnable() override;
    void onDisable() override;

    void apply(controllerTypeManager::controllerTypes active);
};
