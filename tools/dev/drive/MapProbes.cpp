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

// Where the maps point the way: the objects of the enabled marks that wait at a map's edge.
std::string pinnedMarks(Journey&, Words&)
{
    std::vector<std::string> paths;
    for (const Ref<mapMarker>& mark : mapMarker::all())
        if (mark->isActiveAndEnabled() && mark->pinned)
            paths.push_back(mark->object().path());
    return printValue(paths);
}

const Register<Probe> probes{{"marked", isMarked}, {"marks", pinnedMarks}};

} // namespace

} // namespace dev
