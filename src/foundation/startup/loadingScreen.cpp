/*
 * Shares one overlay through screen: the first instance to start claims it, and show keeps the
 * content object and m_Loading in step.
 */
#include "foundation/startup/loadingScreen.h"

static const Registered<loadingScreen> registered;

void loadingScreen::describe(Type<loadingScreen>& type)
{
    type.field("loadingContent", &loadingScreen::loadingContent).state("m_Loading", &loadingScreen::m_Loading);
}

void loadingScreen::onStart()
{
    if (!screen)
        screen = this;
}

void loadingScreen::show(bool loading)
{
    loadingContent->setActive(loading);
    m_Loading = loading;
}
