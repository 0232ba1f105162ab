/*
 * Reports panels to the shared stack as they open, close or are destroyed. An activator finds its
 * panel on creation, then opens and closes it as it is itself enabled and disabled.
 */
#include "ui/panels/uiPanel.h"

#include "engine/widgets/Canvas.h"
#include "ui/panels/uiManagement.h"

static const Registered<uiPanel, uiPanelActivator> registered;

void uiPanel::describe(Type<uiPanel>& type)
{
    type.field("pauseWhenActive", &uiPanel::pauseWhenActive)
        .field("canvas", &uiPanel::canvas)
        .message("Open", &uiPanel::Open)
        .message("Close", &uiPanel::Close);
}

void uiPanel::Open()
{
    uiManagement::PanelOpened(this);
}

void uiPanel::Close()
{
    uiManagement::PanelClosed(this);
}

Canvas& uiPanel::ownCanvas()
{
    if (!canvas)
        canvas = get<Canvas>();
    if (!canvas)
        canvas = object().add<Canvas>();
    // The canvas found or added is kept, because uiManagement reads the field directly when it
    // shows the top panel.
    return *canvas;
}

// A panel that went with its scene while open would stop time for good.
void uiPanel::onDestroy()
{
    // This removes all entries of the panel, even if it was opened twice.
    if (std::erase(uiManagement::uiList, Ref<uiPanel>(this)) > 0)
        uiManagement::ListUpdated();
}

void uiPanelActivator::describe(Type<uiPanelActivator>& type)
{
    type.field("panel", &uiPanelActivator::panel);
}

void uiPanelActivator::onCreate()
{
    if (!panel)
        panel = object().getAbove<uiPanel>();
    if (!panel)
        Log::error("uiPanelActivator is not linked to a uiPanel! [{}]", object().path());
}

void uiPanelActivator::onEnable()
{
    if (panel)
        panel->Open();
}

void uiPanelActivator::onDisable()
{
    if (panel)
        panel->Close();
}
