/*
 * Turns away from the pod each frame, on the level, and switches the picture only when the
 * distance crosses the limit.
 */
#include "space/pod/dropPodArrow.h"

#include "engine/render/SpriteRenderer.h"

namespace {

const Registered<dropPodArrow> registered;

constexpr float hiddenWithin = 32;

} // namespace

void dropPodArrow::describe(Type<dropPodArrow>& type)
{
    type.field("dropPod", &dropPodArrow::dropPod)
        .field("arrow", &dropPodArrow::arrow)
        .state("shown", &dropPodArrow::shown)
        .message("setArrowState", &dropPodArrow::setArrowState);
}

void dropPodArrow::setArrowState(bool state)
{
    arrow->setEnabled(state);
}

void dropPodArrow::update()
{
    const Vec3 away = (object().position() - dropPod->position()).flat();
    // Tests against the current state, so setArrowState runs once for each crossing. At exactly 32
    // nothing changes.
    if (shown ? away.length() < hiddenWithin : away.length() > hiddenWithin) {
        shown = !shown;
        setArrowState(shown);
    }
    // A zero vector gives no direction to look in.
    if (away != Vec3::zero)
        object().setRotation(Quat::lookRotation(away));
}
