#pragma once

#include "game.h"

// Runs the listed components, and the animators at and below its object, only while it is seen from nearby.
class clipActivate : public Component {
public:
    std::vector<Ref<Component>> scripts;
    // The start sets it to the fixed base of the range, so a value from the scene has no effect.
    float activateRange = 60;

    bool AnyBitVisible() const;
    void toggleComponents(bool state);

    static void describe(Type<clipActivate>& type);

private:
    void onStart() override;
    void update() override;

    std::vector<Ref<Renderer>> rend;
    float m_inVisibleTime = 0;
    bool active = true;
};
