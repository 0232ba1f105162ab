/*
 * After the updates, scales the graphic's starting alpha by the source's: 0.5 under a source at
 * 0.4 shows at 0.2.
 */
#include "ui/fades/fadesWith.h"

#include "engine/widgets/Graphic.h"

static const Registered<fadesWith> registered;

void fadesWith::describe(Type<fadesWith>& type)
{
    type.field("source", &fadesWith::source);
}

void fadesWith::onStart()
{
    // Kept from the start, because lateUpdate overwrites the graphic's own alpha.
    if (const auto own = get<Graphic>())
        ownAlpha = own->color.a;
}

void fadesWith::lateUpdate()
{
    const auto own = get<Graphic>();
    if (own && source)
        own->setAlpha(source->isActiveAndEnabled() ? ownAlpha * clamp01(source->color.a) : 0);
}
