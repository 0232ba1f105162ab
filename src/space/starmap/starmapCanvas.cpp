/*
 * Shows either the star map's canvas or the inventory panel, never asking for both: setOpen
 * switches the panel one way and, through the static reference that starmapCanvas sets at its
 * start, the map the other.
 */
#include "space/starmap/starmapCanvas.h"

#include "engine/widgets/Canvas.h"

static const Registered<starmapCanvas, starmapInventoryActivate> registered;

void starmapCanvas::describe(Type<starmapCanvas>& type)
{
    type.message("setCanvasState", &starmapCanvas::setCanvasState);
}

void starmapCanvas::setCanvasState(bool state)
{
    get<Canvas>()->setEnabled(state);
}

void starmapInventoryActivate::describe(Type<starmapInventoryActivate>& type)
{
    type.field("inv", &starmapInventoryActivate::inv)
        .field("invCanvas", &starmapInventoryActivate::invCanvas)
        .message("openInventory", &starmapInventoryActivate::openInventory)
        .message("closeInventory", &starmapInventoryActivate::closeInventory);
}

void starmapInventoryActivate::onStart()
{
    inventory = this;
    // If starmapCanvas has not started yet, only the panel is switched and the map's canvas keeps
    // its state.
    closeInventory();
}

void starmapInventoryActivate::setOpen(bool open)
{
    // Either may be left out of the content; the map's canvas is still switched.
    if (inv)
        inv->setActive(open);
    if (invCanvas)
        invCanvas->setEnabled(open);
    if (starmapCanvas::canvas)
        starmapCanvas::canvas->setCanvasState(!open);
}
