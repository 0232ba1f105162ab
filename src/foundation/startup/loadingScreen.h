#pragma once

#include "game.h"

// The overlay that covers the screen while a scene builds itself.
class loadingScreen : public Component {
public:
    // May be none.
    static inline Ref<loadingScreen> screen;

    Ref<SceneObject> loadingContent;

    void turnOnLoading() { show(true); }
    void turnOffLoading() { show(false); }
    bool IsLoading() const { return m_Loading; }

    static void describe(Type<loadingScreen>& type);

private:
    void onStart() override;
    void show(bool loading);

    bool m_Loading = false;
};
