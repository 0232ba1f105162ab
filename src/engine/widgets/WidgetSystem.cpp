#include "engine/widgets/WidgetSystem.h"

#include "engine/host/Screen.h"
#include "engine/paint/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Brush.h"
#include "engine/widgets/CanvasRenderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Navigator.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/PointerRouter.h"

#include <typeinfo>

namespace engine {
namespace {

std::optional<Batches> overlayBatches;
// Smaller pictures cost the frame that first shows them little, and a page holds many.
constexpr int fewestPreparedPixels = 256 * 256;

std::vector<Canvas*> screenRoots()
{
    std::vector<Canvas*> roots = Canvas::roots();
    std::erase_if(roots, [](const Canvas* root) { return root->space != Canvas::Space::screen; });
    return roots;
}

void paintOverlay(Overlay& overlay)
{
    overlayBatches->begin();
    paintPage(Page(screenRoots()).items(), 1, *overlayBatches);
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

void WidgetSystem::prepareScene()
{
    const std::vector<Canvas*> roots = screenRoots();
    for (const Canvas* root : roots)
        Placement::layOut(root->object(), Search::all);
    // Plain images only: other graphics, such as a map's, may keep state from one painting to the next.
    const Page everything(roots, Search::all);
    std::vector<PageItem> images;
    for (PageItem item : everything.items()) {
        if (!item.parts.image || typeid(*item.parts.image) != typeid(Image))
            continue;
        item.parts.text = nullptr;
        item.parts.model = nullptr;
        // Whether a hidden page is faded out says nothing of how it will be shown.
        item.alpha = 1;
        images.push_back(item);
    }
    Batches scratch(false);
    scratch.begin();
    paintPage(images, 1, scratch);
    std::vector<const Texture*> pictures;
    for (const OverlayItem& item : scratch.finish())
        if (const Texture* picture = item.material ? item.material->texture.get() : nullptr;
            picture && !picture->isRenderTarget() && picture->pixelCount() >= fewestPreparedPixels)
            pictures.push_back(picture);
    std::ranges::sort(pictures);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    Texture::paintAll(pictures);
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
