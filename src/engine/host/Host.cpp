#include "engine/host/Host.h"

namespace engine {

Host::Host() = default;
Host::~Host() = default;
void Host::pumpEvents() {}
void Host::present() {}
void Host::waitForNextFrame() {}

} // namespace engine
