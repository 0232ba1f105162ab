/*
 * Decides, each time the component is enabled, whether its object gives way to the alternate.
 * Either reason is enough: the flag of this device or split-screen mode. The outcome then depends
 * on the inherited m_Disable and m_Destroy.
 */
#include "foundation/switches/DisableSceneObject.h"

static const Registered<DisableSceneObject> registered;

void DisableSceneObject::describe(Type<DisableSceneObject>& type)
{
    // The game is built for the desktop alone, so no scene shows other content on another platform.
    type.unplaced(Unplaced::otherPlatform);
    type.base<PlatformSwitch>()
        .field("m_HideOnTVOS", &DisableSceneObject::m_HideOnTVOS)
        .field("m_HideOnSwitch", &DisableSceneObject::m_HideOnSwitch)
        .field("m_HideOnWindows10", &DisableSceneObject::m_HideOnWindows10)
        .field("m_HideOnVR", &DisableSceneObject::m_HideOnVR)
        .field("m_HideOnPSVR", &DisableSceneObject::m_HideOnPSVR)
        .field("m_HideOnOculusVR", &DisableSceneObject::m_HideOnOculusVR)
        .field("m_HideOnSteamVR", &DisableSceneObject::m_HideOnSteamVR)
        .field("m_AlternateObject", &DisableSceneObject::m_AlternateObject)
        .message("HideOrDestroyObject", &DisableSceneObject::HideOrDestroyObject);
}

void DisableSceneObject::onEnable()
{
    // When the object stays, its alternate is destroyed only under m_Destroy. With m_Disable alone
    // the alternate is left just as the scene has it.
    if (hidesOnThisDevice() || ShouldHideOnSplitScreen())
        HideOrDestroyObject();
    else if (m_AlternateObject && m_Destroy)
        m_AlternateObject->destroy();
}

// The alternate is switched on before this object goes. With both flags off, the alternate appears
// and this object stays as well.
void DisableSceneObject::HideOrDestroyObject()
{
    if (m_AlternateObject)
        m_AlternateObject->setActive(true);
    if (m_Disable)
        object().setActive(false);
    if (m_Destroy)
        object().destroy();
}
