/*
 * Latches a request to quit, from the button's message or from Escape while this object has the
 * input, and repeats Application::quit each frame once it is set.
 */
#include "ui/pause/quitButton.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "ui/panels/uiManagement.h"

static const Registered<quitButton> registered;

void quitButton::describe(Type<quitButton>& type)
{
    type.message("quit", &quitButton::quit);
}

void quitButton::quit()
{
    Log::info("Should be quitting!");
    quitting = true;
}

void quitButton::update()
{
    if (Input::pressed(Key::escape) && uiManagement::hasInput(object()))
        quitting = true;
    if (quitting)
        Application::quit();
}
