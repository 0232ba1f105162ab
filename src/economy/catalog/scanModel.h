#pragma once

#include "game.h"

struct scanInfo;

// Rebuilds what a scan was taken of, from its template.
namespace scanModel {

// A new, inactive object with the variants that the scanned one had; none, and an error in the log, if it cannot be
// made. When the record's path leads to no piece of its template, the path is reversed and the search repeated.
Ref<SceneObject> create(scanInfo& scan);

} // namespace scanModel
