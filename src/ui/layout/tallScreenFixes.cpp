#include "ui/layout/tallScreenFixes.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "ui/layout/screenShape.h"

static const Registered<iphoneXCanvas, iphoneXRect, iphoneXSprite> registered;

void tallScreenFix::followScreen()
{
    if (applied == screenShape::isTall())
        return;
    applied = !applied;
    swapValues();
}

void iphoneXCanvas::describe(Type<iphoneXCanvas>& type)
{
    // Only a phone build meets these tall screens; a desktop canvas keeps its layout at any shape.
    type.unplaced(Unplaced::otherPlatform);
    type.field("match", &iphoneXCanvas::match);
}

void iphoneXCanvas::onCreate()
{
    if (get<Canvas>())
        return followScreen();
    Log::error("No canvas attached to {}", object().name());
    setEnabled(false);
}

void iphoneXCanvas::swapValues()
{
    std::swap(get<Canvas>()->match, match);
}

void iphoneXRect::describe(Type<iphoneXRect>& type)
{
    // Only a phone build meets these tall screens; a desktop canvas keeps its layout at any shape.
    type.unplaced(Unplaced::otherPlatform);
    type.field("scale", &iphoneXRect::scale);
}

void iphoneXRect::onCreate()
{
    if (get<Widget>())
        return followScreen();
    Log::error("No rectangle attached to {}", object().name());
    setEnabled(false);
}

void iphoneXRect::swapValues()
{
    object().setLocalScale(std::exchange(scale, object().localScale()));
}

void iphoneXSprite::describe(Type<iphoneXSprite>& type)
{
    // Only a phone build meets these tall screens; a desktop canvas keeps its layout at any shape.
    type.unplaced(Unplaced::otherPlatform);
    type.field("position", &iphoneXSprite::position);
}

void iphoneXSprite::swapValues()
{
    object().setLocalPosition(std::exchange(position, object().localPosition()));
}
