#pragma once

#include "game.h"

// Components that switch objects on and off at once.

// For event lists.
class activateObjectScript : public Component {
public:
    Ref<SceneObject> sceneObjectToSet;
    bool activeStateToSet = false;

    void ActivateSceneObject();

    static void describe(Type<activateObjectScript>& type);
};

// When a collider with the tag enters or leaves the volume. An object in both lists ends inactive.
class activateOnTrigger : public Component {
public:
    enum class tt { onEnter, onExit };

    tt triggerType = tt::onEnter;
    std::string triggerTag = "Player";
    std::vector<Ref<SceneObject>> activateWhenTriggered;
    std::vector<Ref<SceneObject>> deactivateWhenTriggered;

    static void describe(Type<activateOnTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void crossed(tt direction, const Collider& other);
};

// When it is itself enabled or disabled.
class activateTrigger : public Component {
public:
    enum class aType { activate, deactivate };
    enum class tType { onEnable, onDisable };

    aType activationType = aType::activate;
    tType triggerType = tType::onEnable;
    std::vector<Ref<SceneObject>> targets;

    static void describe(Type<activateTrigger>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

// Hides the target whenever this appears.
class deactivateOnEnable : public Component {
public:
    Ref<SceneObject> target;

    static void describe(Type<deactivateOnEnable>& type);

private:
    void onEnable() override;
};

// Takes the target along whenever this disappears.
class deactivateOnDisable : public Component {
public:
    Ref<SceneObject> target;

    static void describe(Type<deactivateOnDisable>& type);

private:
    void onDisable() override;
};
