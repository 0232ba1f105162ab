#include "dev/drive/Journey.h"
#include "dev/drive/Targets.h"
#include "ui/maps/mapMarker.h"

#include <algorithm>

namespace dev {

namespace {

// Whether the maps paint a mark of the object: an enabled one on it or below it.
std::string isMarked(Journey&, Words& words)
{
    const SceneObject& marked = objectNamed(words.take());
    return printValue(std::ranges::any_of(mapMarker::all(), [&](const Ref<mapMarker>& mark) {
        return mark->isActiveAndEnabled() && mark->object().isWithin(marked);
    }));
}

const Register<Probe> probes{{"marked", isMarked}};

} // namespace

} // namespace dev
