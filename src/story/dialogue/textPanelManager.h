#pragma once

#include "foundation/singletons/ComponentSingleton.h"
#include "story/dialogue/Typist.h"

// The panel in which terminals, signs and notes are read. It does not stop game time, and closes when that stops.
class textPanelManager : public ComponentSingleton<textPanelManager>, public Typist {
public:
    // May be none.
    static Ref<textPanelManager> panel() { return Instance(); }

    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<SceneObject> bg;
    Ref<SceneObject> titleTab;
    // A button; it takes the focus.
    Ref<SceneObject> closeTab;
    bool inUse = false;

    // Both are refused while the panel is open or somebody speaks.
    void showPanelText(const std::string& title, const std::string& text);
    // `obj` is told "receiveCloseEvent" when the panel closes.
    void showPanelTextWithReturn(const std::string& title, const std::string& text, Ref<SceneObject> obj);
    void closePanel();
    void completeTyping() { doComplete = typing; }
    void setState(bool state);

    static void describe(Type<textPanelManager>& type);

private:
    void onStart() override;
    void lateUpdate() override;

    Routine typeText(std::string text);

    RoutineHandle typeEnum;
    Ref<SceneObject> returnObj;
};

// Something to read: opens the text panel when it is tapped, or aimed at with Action, from nearby.
class panelTapTrigger : public Component {
public:
    std::string panelTitle = "Title";
    std::string panelText = "Text here";
    Ref<SceneObject> activateOnClose;
    // Not read: a tap is seen through the gameplay camera.
    Ref<Camera> cam;

    void doTapEvent();
    void doRaycastEvent(float dist);
    void receiveCloseEvent();

    static void describe(Type<panelTapTrigger>& type);

private:
    void update() override;
};
