/*
 * Shows one scan as a card, or blanks it. Filling a card leaves the outline's colour as it is, so
 * catalogPage clears a card before it adds info.
 */
#include "economy/catalog/scanCard.h"

#include "economy/MenuColors.h"
#include "economy/scanning/scanInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

const Registered<scanCard> registered;

} // namespace

void scanCard::describe(Type<scanCard>& type)
{
    type.field("scanTitle", &scanCard::scanTitle)
        .field("dataType", &scanCard::dataType)
        .field("suggestedUse", &scanCard::suggestedUse)
        .field("typeIcon", &scanCard::typeIcon)
        .field("button", &scanCard::button)
        .field("outline", &scanCard::outline);
}

void scanCard::addInfo(const scanInfo& scan, const Asset<Texture>& icon)
{
    scanTitle->text = scan.name;
    scanTitle->color = MenuColors::byRarity(scan.rare);
    dataType->text = scan.dataType;
    suggestedUse->text = "Use: " + scan.use;
    typeIcon->sprite = icon;
    // A species without an icon would otherwise show as a plain tinted square.
    typeIcon->color = icon ? MenuColors::byRarity(scan.rare) : Color::clear;
    setFilled(true);
}

void scanCard::clearInfo()
{
    for (const Ref<Text>& line : {scanTitle, dataType, suggestedUse})
        line->text.clear();
    typeIcon->sprite = nullptr;
    typeIcon->color = Color::clear;
    // Takes off the highlight, so that a card refilled on another page does not come up selected.
    selectBox(false);
    setFilled(false);
}

void scanCard::selectBox(bool state)
{
    // Only the colour changes here; setFilled decides whether the outline is drawn at all.
    for (const Ref<Image>& line : outline)
        line->color = MenuColors::bySelection(state);
}

void scanCard::setFilled(bool filled)
{
    for (const Ref<Image>& line : outline)
        line->setEnabled(filled);
    button->setEnabled(filled);
    // Disabling the button stops presses but not the drawing of its image, which is a component of
    // its own and is made transparent here.
    button->get<Image>()->color = filled ? Color::white : Color::clear;
}
