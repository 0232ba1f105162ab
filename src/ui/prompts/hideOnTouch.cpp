#include "ui/prompts/hideOnTouch.h"

#include "engine/widgets/Widget.h"
#include "ui/input/controllerTypeManager.h"

static const Registered<hideOnTouch> registered;

void hideOnTouch::onCreate()
{
    group = object().add<CanvasGroup>();
}

void hideOnTouch::lateUpdate()
{
    group->alpha = controllerTypeManager::usingTouch ? 0 : 1;
}
