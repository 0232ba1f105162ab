#include "dev/drive/Legs.h"

#include "dev/drive/Gaze.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"

namespace dev {
namespace {

// Less than `leastHeadway` units in `headwaySeconds` means that something is in the way.
constexpr float headwaySeconds = 0.6f;
constexpr float leastHeadway = 1;
constexpr float jumpPressSeconds = 0.1f;
constexpr float veerDegrees = 75;

} // namespace

void Legs::head(Vec3 direction)
{
    const Vec3 forward = Gaze::direction().flat().normalized();
    hands.move(Vec2{dot(direction, cross(Vec3::up, forward)), dot(direction, forward)}.normalized());
}

void Legs::walk(Vec3 from, Vec3 direction)
{
    if (!checkedAt || Time::realNow() - *checkedAt > headwaySeconds) {
        const bool heldUp = checkedAt && distance(from.flat(), checkedPlace) < leastHeadway;
        attempts = heldUp ? attempts + 1 : 0;
        veers += attempts >= 2;
        checkedAt = Time::realNow();
        checkedPlace = from.flat();
    }
    setJump(attempts == 1 && Time::realNow() - *checkedAt < jumpPressSeconds);
    // Three times to one side before the other, so as to get round something wide.
    const float veer = attempts < 2 ? 0 : (veers - 1) / 3 % 2 ? -veerDegrees : veerDegrees;
    head(Quat::euler(0, veer, 0) * direction);
}

void Legs::setJump(bool down)
{
    if (down != jumping)
        hands.set("Jump", down);
    jumping = down;
}

void Legs::stand()
{
    hands.move({});
    setJump(false);
    checkedAt.reset();
}

} // namespace dev
