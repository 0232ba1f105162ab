#pragma once

#include "game.h"

// Components that only hold what an author notes down in a scene. The running game reads none of them.

class Notes : public Component {
public:
    std::string m_Notes;

    static void describe(Type<Notes>& type);
};

class editorSceneObjects : public Component {
public:
    Ref<SceneObject> sceneObject;
    std::vector<Template> additionalObjectsToSpawn;

    static void describe(Type<editorSceneObjects>& type);
};

struct SceneObjectSaveData {
    Ref<SceneObject> m_SceneObject;
    bool m_Enabled = false;
    bool m_Important = false;

    static void describe(Type<SceneObjectSaveData>& type);
};

class SceneSaveManager : public Component {
public:
    static constexpr std::string_view DEFAULT_MODE = "Disabled";

    std::string m_Mode{DEFAULT_MODE};
    bool showSaveManager = false;
    std::vector<SceneObjectSaveData> m_SceneObjects;

    static void describe(Type<SceneSaveManager>& type);
};

class ComponentSaveManager : public Component {
public:
    // Nothing in the game saves a scene's objects through it.
    static void describe(Type<ComponentSaveManager>& type) { type.unplaced(Unplaced::unused); }
};
class DebugSceneObject : public Component {
public:
    // Nothing in the game looks for it.
    static void describe(Type<DebugSceneObject>& type) { type.unplaced(Unplaced::unused); }
};

class EditorStorage {};
