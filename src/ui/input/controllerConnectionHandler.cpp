/*
 * Hides the popup for a lost controller once, at start, and does nothing where none is assigned;
 * the control map only describes its text here, since its open flag is static and shared by all
 * instances.
 */
#include "ui/input/controllerConnectionHandler.h"

static const Registered<controllerConnectionHandler, controllerMapUI> registered;

void controllerConnectionHandler::describe(Type<controllerConnectionHandler>& type)
{
    type.field("m_ControllerDisconnectedPopupParent",
               &controllerConnectionHandler::m_ControllerDisconnectedPopupParent);
}

void controllerConnectionHandler::onStart()
{
    if (m_ControllerDisconnectedPopupParent)
        m_ControllerDisconnectedPopupParent->setActive(false);
}

void controllerMapUI::describe(Type<controllerMapUI>& type)
{
    type.field("openText", &controllerMapUI::openText);
}
