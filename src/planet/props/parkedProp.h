#pragma once

#include "game.h"

// A prop kept out of sight, whose copies share its look and its scan record.
namespace parkedProp {

// Named exactly like its template, by which the catalogue finds that again.
SceneObject& create(const Template& source);
// These two do nothing for a prop that cannot be scanned.
void createScan(const SceneObject& parked);
void shareScan(const SceneObject& parked, const SceneObject& copy);

} // namespace parkedProp
