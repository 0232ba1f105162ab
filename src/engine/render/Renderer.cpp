/*
 * Ties a renderer to the stage while it is enabled, and manages its materials. Moves and changed
 * bounds only mark its entry there; the stage asks for the new bounds when it next goes through
 * its entries. The assigned materials may be fewer than the surfaces or hold nulls, and reading
 * fills those gaps with defaults.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Stage.h"
#include "engine/scene/Callbacks.h"

namespace engine {

Renderer::~Renderer()
{
    Stage::remove(*this);
}

void Renderer::describe(Type<Renderer>& type)
{
    type.field("castShadows", &Renderer::castShadows)
        .field("encloses", &Renderer::encloses)
        .field("material", &Renderer::assigned)
        .field("materials", &Renderer::assigned);
}

void Renderer::onEnable()
{
    watchPose();
    Stage::add(*this);
}

void Renderer::onDisable()
{
    // Asked before the removal, because a renderer without a place on the stage counts as unseen.
    const bool wasVisible = isVisible();
    Stage::remove(*this);
    if (wasVisible)
        Callbacks::toAll(object(), Callbacks::becameInvisible);
}

void Renderer::onPoseChanged()
{
    boundsChanged();
}

void Renderer::boundsChanged()
{
    Stage::markMoved(*this);
}

void Renderer::setOnPage(bool on)
{
    // The stage gives a renderer on a page empty bounds, so a switch either way must make it read
    // them again.
    onPage = on;
    boundsChanged();
}

Bounds Renderer::bounds() const
{
    return localBounds().transformed(object().matrix());
}

bool Renderer::isVisible() const
{
    return Stage::isSeen(*this);
}

Asset<Material> Renderer::sharedMaterial(int index) const
{
    const bool given = index >= 0 && index < countOf(assigned) && assigned[static_cast<std::size_t>(index)];
    return given ? assigned[static_cast<std::size_t>(index)] : defaultMaterial(index);
}

std::vector<Asset<Material>> Renderer::sharedMaterials() const
{
    std::vector<Asset<Material>> shared;
    // With three surfaces and one material assigned, the result has three entries, the last two
    // being defaults.
    for (int index = 0; index < std::max(surfaceCount(), countOf(assigned)); ++index)
        shared.push_back(sharedMaterial(index));
    return shared;
}

std::vector<Asset<Material>> Renderer::materials()
{
    assigned = sharedMaterials();
    for (Asset<Material>& material : assigned) {
        // A copy made for another renderer fails this test and is copied again, so the two never
        // share changes.
        if (material && material->copiedFor.entity() == this)
            continue;
        material = (material ? material : Material::plain())->copy();
        material->copiedFor = handle();
    }
    return assigned;
}

Material& Renderer::material(int index)
{
    return *materials().at(static_cast<std::size_t>(index));
}

void Renderer::setMaterials(std::vector<Asset<Material>> materials)
{
    assigned = std::move(materials);
}

void Renderer::setMaterial(Asset<Material> material, int index)
{
    // Setting index 2 on an empty list makes three entries, with nulls at 0 and 1. A negative
    // index makes at() throw.
    if (index >= countOf(assigned))
        assigned.resize(static_cast<std::size_t>(index) + 1);
    assigned.at(static_cast<std::size_t>(index)) = std::move(material);
}

} // namespace engine
