/*
 * Finds a widget by its id in an authored list, where the first of several equal ids wins and an
 * unknown one gives none, so callers must test the result.
 */
#include "ui/layout/staticMatchUI.h"

#include "engine/widgets/Widget.h"

static const Registered<staticMatchUI> registered;

void staticMatchUI::masterUI::describe(Type<masterUI>& type)
{
    type.field("id", &masterUI::id).field("rect", &masterUI::rect);
}

void staticMatchUI::describe(Type<staticMatchUI>& type)
{
    type.field("uiRects", &staticMatchUI::uiRects);
}

Ref<Widget> staticMatchUI::getMatchingUI(const std::string& id) const
{
    const auto found = std::ranges::find(uiRects, id, &masterUI::id);
    return found == uiRects.end() ? nullptr : found->rect;
}
