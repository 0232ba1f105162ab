/*
 * Gives its object a canvas group on creation and sets the opacity late in each frame. The object
 * itself stays active, so the check goes on and can show it again.
 */
#include "ui/prompts/hideOnTouch.h"

#include "engine/widgets/Widget.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/input/mouseManager.h"

static const Registered<hideOnTouch> registered;

void hideOnTouch::describe(Type<hideOnTouch>& type)
{
    type.field("underScreens", &hideOnTouch::underScreens);
}

void hideOnTouch::onCreate()
{
    group = object().add<CanvasGroup>();
}

void hideOnTouch::lateUpdate()
{
    const bool covered = underScreens && mouseManager::isScreenOpen();
    group->alpha = controllerTypeManager::usingTouch || covered ? 0 : 1;
}
