/*
 * Reads the screen's shape once, at start, to let the canvas change its reference size on 4:3
 * screens and to shift the Go button vertically on three known shapes.
 */
#include "space/starmap/starmapLayout.h"

#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"

static const Registered<ipadStarmapScaler, goButtonPivot> registered;

void ipadStarmapScaler::describe(Type<ipadStarmapScaler>& type)
{
    type.state("usingIpad", &ipadStarmapScaler::usingIpad);
}

void ipadStarmapScaler::onStart()
{
    // 4:3 gives 1.333 * 0.5625 * 100 = 75, while 16:9 gives 100.
    const int percentOfWideScreen = roundToInt(Screen::size().x / Screen::size().y * 0.5625f * 100);
    usingIpad = percentOfWideScreen == 75;
    setToClose();
}

void ipadStarmapScaler::setReferenceSize(Vec2 size)
{
    if (usingIpad)
        get<Canvas>()->referenceSize = size;
}

void goButtonPivot::onStart()
{
    // By the screen's height in thousandths of its width.
    constexpr std::pair<int, float> heights[] = {{563, 7}, {625, -12}, {750, 20}};
    // 1366x768 comes to 562 and still counts as 563; a shape near none of the three leaves the
    // button where it was.
    constexpr int tolerance = 2;
    const int shape = roundToInt(Screen::size().y / Screen::size().x * 1000);
    for (const auto& [known, y] : heights)
        if (std::abs(shape - known) <= tolerance)
            object().setLocalPosition({0, y, 0});
}
