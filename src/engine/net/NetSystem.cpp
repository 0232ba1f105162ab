/*
 * Defaults construction and destruction, and has polling do no work.
 */
#include "engine/net/NetSystem.h"

namespace engine {

NetSystem::NetSystem() = default;
NetSystem::~NetSystem() = default;
void NetSystem::poll() {}

} // namespace engine
