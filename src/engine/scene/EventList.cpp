/*
 * Reads, runs, clones and prints the calls that content attaches to an event. Reading resolves the
 * receiver, asks parameterOf what the named method takes and converts the with value to that kind,
 * so a wrong name shows up while content is read and not when the event fires. Running passes the
 * calls in order to perform, which handles the four built-in methods itself and sends the rest
 * through Callbacks::deliver.
 */
#include "engine/scene/EventList.h"

#include "engine/scene/Callbacks.h"

#include <fmt/core.h>

namespace engine {
namespace {

using Kind = Argument::Kind;

Argument readArgument(Kind kind, const Node& call, Reader& reader)
{
    if (kind == Kind::none) {
        if (call["with"])
            call["with"].fail(fmt::format("'{}' takes no argument", call["call"].text()));
        return {};
    }
    const Node& value = call.require("with");
    switch (kind) {
    case Kind::flag:
        return value.as<bool>();
    case Kind::whole:
        return value.as<int>();
    case Kind::number:
        return value.as<float>();
    case Kind::vec2:
        return value.as<Vec2>();
    case Kind::vec3:
        return value.as<Vec3>();
    case Kind::color:
        return value.as<Color>();
    case Kind::object:
        return reader.object(value);
    // Text, which is also how enable and disable take their component name.
    default:
        return value.text();
    }
}

std::vector<std::string> componentNames(const SceneObject& object)
{
    std::vector<std::string> names;
    for (int i = 0; i < object.componentCount(); ++i)
        names.push_back(object.component(i).type().name);
    return names;
}

// What the named method takes. Where it exists with and without a parameter, `with:` decides.
Kind parameterOf(const SceneObject& target, const Node& call)
{
    const std::string& method = call.require("call").text();
    if (method == "setActive" || method == "destroy")
        return method == "setActive" ? Kind::flag : Kind::none;
    if (method == "enable" || method == "disable") {
        const auto names = componentNames(target);
        if (std::ranges::count(names, call.require("with").text()) == 0)
            call["with"].fail(unknownName("component of " + target.name(), call["with"].text(), names));
        return Kind::text;
    }

    std::optional<Kind> found;
    std::vector<std::string> known{"setActive", "destroy", "enable", "disable"};
    for (int i = 0; i < target.componentCount(); ++i) {
        for (const MessageInfo& message : target.component(i).type().messages) {
            known.emplace_back(message.name);
            // The first message of that name is taken, and a later one replaces it if it agrees
            // with the presence of a with value. Given open() and then open(int), a call with a
            // value finds none first and then whole; without a value it stays at none.
            if (message.name == method && (!found || (message.parameter != Kind::none) == call.has("with")))
                found = message.parameter;
        }
    }
    if (!found)
        call["call"].fail(unknownName("message for " + target.name(), method, known));
    return *found;
}

void perform(SceneObject& target, const std::string& method, const Argument& argument)
{
    if (method == "setActive")
        return target.setActive(argument.as<bool>());
    if (method == "destroy")
        return target.destroy();

    // Each component that has the message gets it, and enable or disable switches every component
    // of the named class, not just the first.
    for (int i = 0, count = target.componentCount(); i < count; ++i) {
        Component& component = target.component(i);
        if (method == "enable" || method == "disable") {
            if (component.type().name == argument.as<std::string>())
                component.setEnabled(method == "enable");
        } else if (const MessageInfo* message = component.type().message(method, argument)) {
            Callbacks::deliver(component, *message, argument);
        }
    }
}

} // namespace

void EventList::operator()() const
{
    // A call whose target is gone by now is skipped.
    for (const Call& call : calls)
        if (call.target)
            perform(*call.target, call.method, call.argument);
}

void Codec<EventList>::read(EventList& list, const Node& node, Reader& reader)
{
    list.calls.clear();
    for (const Node& call : node.items()) {
        // A parameter may stand for no call, or for several.
        if (!call.isMap() && !call.isScalar()) {
            // The nested calls go in at this point of the order: one call followed by a list of
            // two gives three calls in a row.
            EventList nested;
            read(nested, call, reader);
            list.calls.insert(list.calls.end(), nested.calls.begin(), nested.calls.end());
            continue;
        }
        call.allowKeys({"to", "call", "with"});
        // Or for no receiver.
        if (call.has("to") && !call["to"])
            continue;
        // The target comes first, because its components decide how the with value is read. They
        // must already be on the object, or their messages count as unknown.
        SceneObject& target = reader.object(call.require("to"));
        const Argument argument = readArgument(parameterOf(target, call), call, reader);
        list.calls.push_back({target, call["call"].text(), argument});
    }
}

void Codec<EventList>::remap(EventList& list, const Remap& remap)
{
    for (EventList::Call& call : list.calls) {
        remapValue(call.target, remap);
        // An object passed as the argument is remapped too, so that a cloned event hands over the
        // copy. The Ref taken out is a local copy and has to be stored back.
        if (call.argument.kind() == Kind::object) {
            auto object = call.argument.as<Ref<SceneObject>>();
            remapValue(object, remap);
            call.argument = object;
        }
    }
}

std::string Codec<EventList>::print(const EventList& list)
{
    std::vector<std::string> calls;
    // Arguments are left out: a call of open on gate/lock prints as gate/lock.open.
    for (const EventList::Call& call : list.calls)
        calls.push_back(printValue(call.target) + "." + call.method);
    return printValue(calls);
}

} // namespace engine
