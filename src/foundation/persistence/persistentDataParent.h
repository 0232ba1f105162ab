#pragma once

#include "foundation/singletons/ComponentSingletonPersistent.h"

class sceneObjectsManager;

// Lets the main menu reach the scene-objects manager while that is still switched off.
class persistentDataParent : public ComponentSingletonPersistent<persistentDataParent> {
public:
    Ref<sceneObjectsManager> sceneObjMgr() const { return m_SceneObjMgr; }

    static void describe(Type<persistentDataParent>& type);

private:
    Ref<sceneObjectsManager> m_SceneObjMgr;
};
