/*
 * Registers the three image effects and names their fields for content; the components hold
 * settings only and do no drawing here.
 */
#include "engine/render/ImageEffects.h"

namespace engine {

static const Registered<Bloom, Vignette, Vintage> registered;

void Bloom::describe(Type<Bloom>& type)
{
    type.field("intensity", &Bloom::intensity);
}

void Vignette::describe(Type<Vignette>& type)
{
    type.field("intensity", &Vignette::intensity);
}

void Vintage::describe(Type<Vintage>& type)
{
    type.field("amount", &Vintage::amount);
}

} // namespace engine
