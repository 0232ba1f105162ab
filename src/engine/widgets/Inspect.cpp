/*
 * Answers questions about the interface from a fresh snapshot: currentPage() lays out the root
 * canvases, gathers what they show into a Page, and the public functions filter its items. No
 * state is kept between calls, so each answer fits the moment it was asked. seenRect() alone
 * builds no page and works from the widgets' own screen rectangles.
 */
#include "engine/widgets/Inspect.h"

#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/Text.h"

namespace engine::Inspect {
namespace {

// The layout has to come first, because a Page reads the positions left by the last one. Both
// steps look at active objects only.
Page currentPage()
{
    for (const Canvas* root : Canvas::roots())
        Placement::layOut(root->object(), Search::active);
    return Page();
}

bool showsText(const PageItem& item)
{
    const Text* text = item.parts.text;
    if (!text || text->text.empty() || item.isFadedOut() || text->color.a <= 0.02f)
        return false;
    const Rect frame = Placement::frameOf(*item.parts.widget);
    // The clip is in page space, so the frame goes through toPage before the two are compared.
    if (item.clip && !overlap(*item.clip, boundsOf(frame, item.toPage)))
        return false;
    const std::optional<Rect> bounds = screenBounds(*item.object, frame, item.root);
    // An object scaled to nothing along x still has bounds that can overlap the screen, since
    // overlap() accepts a rectangle without width. The zero first column of its matrix gives it
    // away.
    return bounds && overlap(*bounds, {{}, Screen::size()}) && item.toPage.column(0) != Vec3::zero;
}

// A text counts for the nearest handler at or above it, so the label of a button nested in another
// goes to the inner one only. Labels come in page order, from the back.
std::vector<std::string> labelsOf(const Page& page, const PageItem& button)
{
    std::vector<std::string> labels;
    for (const PageItem& item : page.items())
        if (item.parts.text && pointerHandlerOf(item.object) == button.object && showsText(item))
            labels.push_back(item.parts.text->text);
    return labels;
}

bool answersTo(const Page& page, const PageItem& item, std::string_view name)
{
    // The added slash makes a match start at a whole name: "resume" fits "/pause/resume" but not
    // "/pause/noresume". Paths are compared with case, labels without.
    const std::string path = "/" + item.object->path();
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return path == name || path.ends_with("/" + std::string(name)) ||
           std::ranges::any_of(labelsOf(page, item), [&](const std::string& label) {
               return std::ranges::equal(label, name, {}, lower, lower);
           });
}

bool isUsable(const PageItem& item)
{
    // A Button decides alone: when it is not interactable, PointerEvents on the same object do not
    // make it usable.
    return item.parts.button ? item.parts.button->isInteractable() : item.parts.events != nullptr;
}

} // namespace

std::vector<std::string> visibleTexts()
{
    std::vector<std::string> texts;
    const Page page = currentPage();
    for (const PageItem& item : page.items())
        if (showsText(item))
            texts.push_back(item.parts.text->text);
    for (const Ref<TextMesh>& sign : Scenes::findAll<TextMesh>())
        if (sign->isVisible() && !sign->text.empty() && sign->color.a > 0)
            texts.push_back(sign->text);
    return texts;
}

std::vector<std::string> drawnOver(Rect area, const SceneObject* below)
{
    const auto isPartOfBelow = [&](const SceneObject* object) {
        for (const SceneObject* above = object; above; above = above->parent().get())
            if (above == below)
                return true;
        return false;
    };
    std::vector<std::string> paths;
    // With `below`, items are skipped until the first of its parts turns up. If none of them is on
    // the page, the result is empty.
    bool inFront = !below;
    const Page page = currentPage();
    for (const PageItem& item : page.items()) {
        if (isPartOfBelow(item.object)) {
            inFront = true;
            continue;
        }
        const Graphic* graphic = item.parts.text ? static_cast<const Graphic*>(item.parts.text) : item.parts.image;
        if (!inFront || !item.isOnScreenCanvas() || !graphic || item.isFadedOut() ||
            graphic->color.a * graphic->tint.a <= 0.02f || (item.parts.text && item.parts.text->text.empty()))
            continue;
        const std::optional<Rect> bounds =
            screenBounds(*item.object, Placement::frameOf(*item.parts.widget), item.root);
        if (bounds && overlap(*bounds, area) && (!item.clip || overlap(*item.clip, area)))
            paths.push_back(item.object->path());
    }
    return paths;
}

std::optional<Rect> seenRect(const SceneObject& object)
{
    const Ref<Widget> widget = object.get<Widget>();
    if (!widget)
        return std::nullopt;
    Rect seen = widget->screenRect();
    // Starts at the parent, as a widget's own clipping cuts its children and not itself. A widget
    // from 0 to 100 in a window from 40 to 200 leaves 40 to 100.
    for (const SceneObject* above = object.parent().get(); above; above = above->parent().get()) {
        const Ref<Widget> holder = above->get<Widget>();
        if (!holder || !holder->clips)
            continue;
        const Rect window = holder->screenRect();
        seen = {{std::max(seen.min.x, window.min.x), std::max(seen.min.y, window.min.y)},
                {std::min(seen.max.x, window.max.x), std::min(seen.max.y, window.max.y)}};
    }
    if (seen.min.x >= seen.max.x || seen.min.y >= seen.max.y)
        return std::nullopt;
    return seen;
}

std::optional<Vec2> buttonPoint(std::string_view labelOrPath)
{
    const Page page = currentPage();
    // Runs from front to back, so of several matches the foremost wins. One without a free point
    // is passed over for a match further back.
    for (auto item = page.items().rbegin(); item != page.items().rend(); ++item)
        if (isUsable(*item) && answersTo(page, *item, labelOrPath))
            if (const std::optional<Vec2> point = page.pressPoint(*item))
                return point;
    return std::nullopt;
}

std::vector<std::string> pressableButtons()
{
    std::vector<std::string> names;
    const Page page = currentPage();
    for (const PageItem& item : page.items()) {
        if (!isUsable(item) || !page.pressPoint(item))
            continue;
        const std::vector<std::string> labels = labelsOf(page, item);
        names.push_back(item.object->path() + (labels.empty() ? "" : " \"" + labels.front() + "\""));
    }
    return names;
}

} // namespace engine::Inspect
