#pragma once

namespace engine {

// Moves the running HTTP requests on.
class NetSystem {
public:
    NetSystem();
    ~NetSystem();
    NetSystem(const NetSystem&) = delete;
    NetSystem& operator=(const NetSystem&) = delete;

    void poll();
};

} // namespace engine
