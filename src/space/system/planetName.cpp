/*
 * Shows the saved destination name as a caption that waits, fades in, stays and fades out, about
 * 8.5 seconds in all with the default times.
 */
#include "space/system/planetName.h"

#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"

static const Registered<planetName> registered;

void planetName::describe(Type<planetName>& type)
{
    type.field("delay", &planetName::delay)
        .field("timeOnScreen", &planetName::timeOnScreen)
        .state("alpha", &planetName::alpha);
}

void planetName::onStart()
{
    ui = get<Text>();
    ui->text = saveManager::GetString("currentPlanetName");
    start(showCaption());
}

Routine planetName::showCaption()
{
    co_await seconds(delay);
    co_await fadeTo(1);
    co_await seconds(timeOnScreen);
    co_await fadeTo(0);
}

Routine planetName::fadeTo(float opacity)
{
    // The exact comparison can end the loop because moveTowards stops on its target instead of
    // passing it.
    while (alpha != opacity) {
        co_await nextFrame();
        alpha = moveTowards(alpha, opacity, Time::delta());
        ui->color = Color::white.withAlpha(alpha);
    }
}
