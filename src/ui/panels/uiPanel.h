#pragma once

#include "game.h"

// Marks a canvas as a panel of the stack.
class uiPanel : public Component {
public:
    bool pauseWhenActive = true;
    Ref<Canvas> canvas;

    void Open();
    void Close();
    // The authored canvas, or else that of its object, which is added if need be.
    Canvas& ownCanvas();

    static void describe(Type<uiPanel>& type);

private:
    void onStart() override { ownCanvas(); }
    void onDestroy() override;
};

// Keeps a panel open for as long as its own object is active.
class uiPanelActivator : public Component {
public:
    // By default the nearest on or above its object.
    Ref<uiPanel> panel;

    static void describe(Type<uiPanelActivator>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};
