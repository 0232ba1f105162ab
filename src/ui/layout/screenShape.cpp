/*
 * Compares the screen's proportions with known shapes, counting a side below one pixel as 1 so
 * that nothing is divided by zero.
 */
#include "ui/layout/screenShape.h"

#include "engine/host/Screen.h"
#include "game.h"

static float aspect()
{
    return std::max(Screen::size().x, 1.f) / std::max(Screen::size().y, 1.f);
}

float screenShape::relativeWidth()
{
    return aspect() * 9 / 16;
}

bool screenShape::isTall()
{
    // Rounding lets near sizes pass: 2436 by 1125 gives 194.88 and so 195.
    return roundToInt(aspect() * 90) == 195;
}
