#pragma once

#include "foundation/templates/VRXNestedTemplateHelper.h"

// A place where one template out of a list is spawned, perhaps by chance. It keeps no other child.
class VRXNestedTemplate : public Component {
public:
    float m_SpawnChance = 1;
    std::vector<Template> m_Templates;
    // Of its layer.
    std::string m_Guid{VRXNestedTemplateHelper::defaultGuid};
    Ref<SceneObject> m_Instance;

    // Draws from the global generator: twice for a spawn, once for a miss, never for an empty list.
    Template ChooseRandomTemplate() const;

    static void describe(Type<VRXNestedTemplate>& type);

private:
    void onCreate() override;
    void onStart() override;
};
