#pragma once

#include "engine/scene/Codec.h"

namespace engine {

// Calls that content wires up: `onClick: [{to: /menu, call: StartGame}, {to: ., call: setActive, with: false}]`.
// `call` names a message of a component on the object, which may be inactive. Every object also answers
// setActive, destroy, and `enable` and `disable` with the name of a component.
class EventList {
public:
    void operator()() const;
    bool empty() const { return calls.empty(); }

private:
    friend struct Codec<EventList>;

    struct Call {
        Ref<SceneObject> target;
        std::string method;
        Argument argument;
    };

    std::vector<Call> calls;
};

template <>
struct Codec<EventList> {
    static void read(EventList& list, const Node& node, Reader& reader);
    static void remap(EventList& list, const Remap& remap);
    static std::string print(const EventList& list);
};

} // namespace engine
