/*
 * Keeps the list of open panels and, after each change, sets the time scale and disables the
 * listed canvases. A routine then enables the top one at the end of the frame.
 */
#include "ui/panels/uiManagement.h"

#include "engine/widgets/Canvas.h"
#include "foundation/events/StaticComponentEvents.h"
#include "ui/panels/uiPanel.h"

void uiManagement::PanelOpened(Ref<uiPanel> panel)
{
    if (!panel)
        return;
    uiList.push_back(panel);
    ListUpdated();
}

void uiManagement::PanelClosed(Ref<uiPanel> panel)
{
    const auto entry = std::ranges::find(uiList, panel);
    if (!panel || entry == uiList.end())
        return;
    // Removes one entry, so a panel that was opened twice needs two closes.
    uiList.erase(entry);
    ListUpdated();
}

void uiManagement::ListUpdated()
{
    lastChange = Time::frame();
    std::erase_if(uiList, [](const Ref<uiPanel>& panel) { return !panel; });
    const bool pauses = std::ranges::any_of(uiList, [](const Ref<uiPanel>& panel) { return panel->pauseWhenActive; });
    Time::setScale(pauses ? 0 : 1);
    if (uiList.empty())
        return;

    // ownCanvas also fills in a canvas that is not set, which the routine below relies on.
    for (const Ref<uiPanel>& panel : uiList)
        panel->ownCanvas().setEnabled(false);
    if (const auto relay = StaticComponentEvents::Instance())
        relay->start(UpdateCanvasDelayed(uiList.back()->canvas));
}

Routine uiManagement::UpdateCanvasDelayed(Ref<Canvas> a_Canvas)
{
    co_await endOfFrame();
    // The stack may have changed since the routine started.
    if (a_Canvas && !uiList.empty() && uiList.back() && uiList.back()->canvas == a_Canvas)
        a_Canvas->setEnabled(true);
}

bool uiManagement::hasInput(const SceneObject& screen)
{
    return screen.isActive() && !changedThisFrame() && (uiList.empty() || screen.isWithin(uiList.back()->object()));
}
