/*
 * Creates a prop far below the origin, sets up its scan record and passes that record on to
 * copies.
 */
#include "planet/props/parkedProp.h"

#include "economy/scanning/scannableObject.h"

static constexpr Vec3 outOfSight{0, -1000, 0};

SceneObject& parkedProp::create(const Template& source)
{
    SceneObject& parked = instantiate(*source, outOfSight);
    parked.setName(source.name());
    return parked;
}

void parkedProp::createScan(const SceneObject& parked)
{
    if (const Ref<scannableObject> scannable = parked.get<scannableObject>())
        scannable->setupScanInfo(false);
}

void parkedProp::shareScan(const SceneObject& parked, const SceneObject& copy)
{
    // Only the copy is tested, so the parked prop must have the component whenever the copy does.
    if (const Ref<scannableObject> scannable = copy.get<scannableObject>())
        scannable->setScan(parked.get<scannableObject>()->getScan());
}
