// Gives the class its type information, which every search for the instance needs, until its own definitions replace
// these. Delete this file then.

#include "space/starmap/starmapManager.h"

[[gnu::weak]] void starmapManager::onStart() {}

[[gnu::weak]] void starmapManager::update() {}
