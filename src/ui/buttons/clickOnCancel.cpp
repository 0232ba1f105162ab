/*
 * Polls the cancel input in every frame and turns it into a click, so the button's own listeners
 * do the rest.
 */
#include "ui/buttons/clickOnCancel.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "ui/panels/uiManagement.h"

static const Registered<clickOnCancel> registered;

void clickOnCancel::update()
{
    if (Input::pressed("UICancel") && uiManagement::hasInput(object()))
        get<Button>()->click();
}
