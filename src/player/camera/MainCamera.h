#pragma once

#include "game.h"

// Keeps its camera's depth for the image effects, even where something switches that off.
class MainCamera : public Component {
public:
    Ref<Camera> m_mainCamera;

    static void describe(Type<MainCamera>& type);

private:
    void onStart() override { keepDepth(); }
    void update() override { keepDepth(); }

    void keepDepth();
};
