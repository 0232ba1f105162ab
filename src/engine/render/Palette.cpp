/*
 * Writes each swatch's colour into its shared material on enabling, in list order, so a later
 * swatch wins over an earlier one for the same property.
 */
#include "engine/render/Palette.h"

namespace engine {

static const Registered<Palette> registered;

void Palette::Swatch::describe(Type<Swatch>& type)
{
    type.field("material", &Swatch::material).field("property", &Swatch::property).field("color", &Swatch::color);
}

void Palette::describe(Type<Palette>& type)
{
    type.field("swatches", &Palette::swatches);
}

void Palette::onEnable()
{
    for (const Swatch& swatch : swatches)
        swatch.material->setColor(swatch.property, swatch.color);
}

} // namespace engine
