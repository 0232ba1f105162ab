/*
 * Registers the component and binds the reference that sceneObjMgr() hands out to its field name.
 */
#include "foundation/persistence/persistentDataParent.h"

#include "foundation/persistence/sceneObjectsManager.h"

static const Registered<persistentDataParent> registered;

void persistentDataParent::describe(Type<persistentDataParent>& type)
{
    type.field("m_SceneObjMgr", &persistentDataParent::m_SceneObjMgr);
}
