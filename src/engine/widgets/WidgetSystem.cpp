#include "engine/widgets/WidgetSystem.h"

#include "engine/host/Screen.h"
#include "engine/paint/Font.h"
#include "engine/widgets/Brush.h"
#include "engine/widgets/CanvasRenderer.h"
#include "engine/widgets/Navigator.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/PointerRouter.h"

namespace engine {
namespace {

std::optional<Batches> overlayBatches;

void paintOverlay(Overlay& overlay)
{
    std::vector<Canvas*> roots = Canvas::roots();
    std::erase_if(roots, [](const Canvas* root) { return root->space != Canvas::Space::screen; });
    overlayBatches->begin();
    paintPage(Page(roots).items(), 1, *overlayBatches);
    std::ranges::copy(overlayBatches->finish(), std::back_inserter(overlay));
}

void setOnPage(const std::vector<Ref<Renderer>>& models, bool on)
{
    for (const Ref<Renderer>& model : models)
        if (model)
            model->setOnPage(on);
}

} // namespace

struct WidgetSystem::State {
    PointerRouter pointers;
    Navigator navigator;
    Vec2 screenSize;
    // Those below screen canvases.
    std::vector<Ref<Renderer>> models;
};

WidgetSystem::WidgetSystem() : state(std::make_unique<State>())
{
    // A missing typeface is reported at the start, not at the first word.
    Font::get(false);
    overlayBatches.emplace(false);
    fillOverlay = paintOverlay;
}

WidgetSystem::~WidgetSystem()
{
    fillOverlay = nullptr;
    overlayBatches.reset();
}

void WidgetSystem::handleInput()
{
    if (std::exchange(state->screenSize, Screen::size()) != Screen::size())
        for (const Canvas* root : Canvas::roots())
            Placement::layOut(root->object(), Search::all);
    state->pointers.update();
    state->navigator.update();
}

void WidgetSystem::layout()
{
    const Widget::MeasureMemo memo;
    setOnPage(std::exchange(state->models, {}), false);
    for (const Canvas* root : Canvas::roots()) {
        const bool inWorld = root->space == Canvas::Space::world;
        Placement::layOut(root->object(), Search::active, inWorld ? nullptr : &state->models);
        if (inWorld && !root->get<CanvasRenderer>())
            root->object().add<CanvasRenderer>();
    }
    setOnPage(state->models, true);
}

} // namespace engine
