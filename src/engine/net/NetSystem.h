#pragma once

namespace engine {

// Moves the running HTTP requests on. While there are none it holds nothing, and libcurl is never started.
class NetSystem {
public:
    void poll();
};

} // namespace engine
