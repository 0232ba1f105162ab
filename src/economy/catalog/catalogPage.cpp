/*
 * Shows the owned scans eight to a page, with a box for the chosen one. A page turn changes
 * currentPage, refills the cards, empties the box and settles the focus; choosing a card turns its
 * position into an entry of savedScans and hands that record to the box, which replaces the
 * displayed model. The list is static and so shared between instances, while the page number and
 * the model belong to one instance.
 */
#include "economy/catalog/catalogPage.h"

#include "economy/MenuColors.h"
#include "economy/catalog/scanCamera.h"
#include "economy/catalog/scanCard.h"
#include "economy/catalog/scanModel.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<catalogPage> registered;

// The paging arithmetic relies on this number and not on the length of scanCards, so the two must
// agree: fewer cards would leave scans unreachable, and more would repeat entries of the next
// page.
constexpr int pageSize = 8;
constexpr float focusDelay = 0.1f;

} // namespace

void catalogPage::scanIcon::describe(Type<scanIcon>& type)
{
    type.field("type", &scanIcon::type).field("icon", &scanIcon::icon);
}

void catalogPage::describe(Type<catalogPage>& type)
{
    type.field("scanTitle", &catalogPage::scanTitle)
        .field("scanSpecies", &catalogPage::scanSpecies)
        .field("scanRarity", &catalogPage::scanRarity)
        .field("scanType", &catalogPage::scanType)
        .field("scanValue", &catalogPage::scanValue)
        .field("suggestedUse", &catalogPage::suggestedUse)
        .field("scanImage", &catalogPage::scanImage)
        .field("hint", &catalogPage::hint)
        .field("pageText", &catalogPage::pageText)
        .field("leftArrowButton", &catalogPage::leftArrowButton)
        .field("rightArrowButton", &catalogPage::rightArrowButton)
        .field("firstSlotButton", &catalogPage::firstSlotButton)
        .field("icons", &catalogPage::icons)
        .field("scanCards", &catalogPage::scanCards)
        .message("turnPage", &catalogPage::turnPage)
        .message("selectedBox", &catalogPage::selectedBox);
}

void catalogPage::onEnable()
{
    currentPage = 0;
    fillScanCards(currentPage);
}

void catalogPage::onDisable()
{
    // The model is no child of this page and would stay in front of the camera after the page
    // closes.
    hideModel();
}

void catalogPage::update()
{
    // The check for a neighbouring page comes before the arrow is selected, so a press at either
    // end leaves the focus and the info box alone.
    if (Input::pressed("PageLeft") && hasPreviousPage()) {
        leftArrowButton->select();
        turnPage(false);
    } else if (Input::pressed("PageRight") && hasNextPage()) {
        rightArrowButton->select();
        turnPage(true);
    }
}

void catalogPage::activatePage()
{
    fillScanCards(currentPage);
    updateInfoBox(nullptr);
}

bool catalogPage::hasNextPage() const
{
    // With 16 scans, page index 1 gives 2 * 8 = 16, which is not below 16, so there is no third
    // page.
    return (currentPage + 1) * pageSize < countOf(savedScans);
}

void catalogPage::turnPage(bool dir)
{
    if (dir ? hasNextPage() : hasPreviousPage()) {
        sfxManager::playNamed(dir ? "uiUpArrow" : "uiDownArrow");
        currentPage += dir ? 1 : -1;
    }
    // Runs even when there was no page to turn to, so the call still refills the cards and clears
    // the info box.
    activatePage();
    checkArrows();
}

void catalogPage::fillScanCards(int page)
{
    int entry = page * pageSize;
    for (const Ref<scanCard>& card : scanCards) {
        // Cards past the end of the list get no new info, so without this they would keep showing
        // the scan from the page before.
        card->clearInfo();
        if (entry < countOf(savedScans)) {
            const scanInfo& scan = savedScans[static_cast<std::size_t>(entry)];
            card->addInfo(scan, GetIconForType(scan.species));
        }
        ++entry;
    }
    updatePages();
}

void catalogPage::updatePages()
{
    leftArrowButton->object().setActive(hasPreviousPage());
    rightArrowButton->object().setActive(hasNextPage());
    // An empty catalogue is still one page, not "Page 1/0".
    const int pages = std::max(1, (countOf(savedScans) + pageSize - 1) / pageSize);
    pageText->text = fmt::format("Page {}/{}", currentPage + 1, pages);
}

// The arrow that had the focus may have gone with the turn.
void catalogPage::checkArrows()
{
    // With both arrows showing, the one that was pressed is still there and can keep the focus.
    if (hasPreviousPage() && hasNextPage()) {
        Log::info("DID NOT CHECK ARROWS");
        return;
    }
    Log::info("SHOULD CHOOSE AN OPTION");
    if (hasPreviousPage())
        start(delaySelect("left", leftArrowButton));
    else if (hasNextPage())
        start(delaySelect("right", rightArrowButton));
    else
        start(delaySelect("first", firstSlotButton));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when a reference to a temporary string would dangle. The type only labels the log line.
Routine catalogPage::delaySelect(std::string type, Ref<Button> button)
{
    co_await realSeconds(focusDelay);
    button->select();
    Log::info("Delay select type: {}", type);
}

void catalogPage::selectedBox(int num)
{
    // Card 3 on page index 1 is entry 1 * 8 + 3 = 11.
    const int entry = currentPage * pageSize + num;
    const bool filled = entry >= 0 && entry < countOf(savedScans);
    // An empty or unknown card is never highlighted, but pressing one still takes the highlight
    // off the others, while the info box keeps its content.
    for (int i = 0; const Ref<scanCard>& card : scanCards)
        card->selectBox(i++ == num && filled);
    if (filled) {
        // The record in the list is passed, not a copy, so a path rewritten while its model is
        // sought stays rewritten for the next time.
        updateInfoBox(&savedScans[static_cast<std::size_t>(entry)]);
        sfxManager::playNamed("uiSelect");
    }
}

Asset<Texture> catalogPage::GetIconForType(const std::string& species) const
{
    const auto found = std::ranges::find(icons, species, &scanIcon::type);
    // A species that is not listed gives no icon, which scanCard::addInfo shows as a transparent
    // one.
    return found == icons.end() ? nullptr : found->icon;
}

void catalogPage::updateInfoBox(scanInfo* scan)
{
    // Comes before the early return, so clearing the box also removes the model, and a new model
    // never joins an old one.
    hideModel();
    if (hint)
        hint->setActive(!scan);
    if (!scan) {
        for (const Ref<Text>& line : {scanTitle, scanSpecies, scanRarity, scanType, scanValue, suggestedUse})
            line->text.clear();
        return;
    }
    scanTitle->text = scan->name;
    scanTitle->color = MenuColors::byRarity(scan->rare);
    scanSpecies->text = "Type: " + scan->species;
    scanRarity->text = scan->rare ? "Rarity: Rare" : "Rarity: Common";
    scanType->text = "Data Type: " + scan->dataType;
    scanValue->text = fmt::format("Estimated Value: {}", scan->value);
    suggestedUse->text = "Suggested Use: " + scan->use;
    showModel(*scan);
}

void catalogPage::showModel(scanInfo& scan)
{
    if (!scanCamera::camera)
        return;
    scanDisplayObject = scanModel::create(scan);
    // The texts are already filled in by now, and the image stays hidden because updateInfoBox has
    // called hideModel.
    if (!scanDisplayObject)
        return;
    scanCamera::camera->show(*scanDisplayObject, scan.lighting);
    scanImage->sprite = scanCamera::camera->cam->target;
    scanImage->object().setActive(true);
}

void catalogPage::hideModel()
{
    if (scanDisplayObject) {
        // Takes the model out of sight at once, whenever the destruction itself takes effect.
        scanDisplayObject->setActive(false);
        scanDisplayObject->destroy();
    }
    if (scanImage)
        scanImage->object().setActive(false);
    if (scanCamera::camera)
        scanCamera::camera->object().setActive(false);
}
