/*
 * Turns each hit message into a log line and a rocking animation; hits that carry an amount pass
 * through score, which also shows it, before reaching report.
 */
#include "player/weapons/practiceTarget.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"

static const Registered<practiceTarget> registered;

void practiceTarget::describe(Type<practiceTarget>& type)
{
    type.field("display", &practiceTarget::display)
        .message("gotHit", &practiceTarget::gotHit)
        .message("explosionHit", &practiceTarget::explosionHit)
        .message("missileHit", &practiceTarget::missileHit)
        .message("beamHit", &practiceTarget::beamHit)
        .message("doStun", &practiceTarget::doStun);
}

void practiceTarget::score(std::string_view message, float amount)
{
    // Three significant digits: 12.345 shows as 12.3, and 1234 as 1.23e+03.
    display->text = fmt::format("{:.3g}", amount);
    report(fmt::format("{} {}", message, display->text));
}

void practiceTarget::report(std::string_view message)
{
    Log::info("Target {} took [{}].", object().name(), message);
    get<Animator>()->setBool("hit", true);
}
