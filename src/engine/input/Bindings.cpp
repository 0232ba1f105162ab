/*
 * Reads the controls of an action from a content node and turns them into short labels for
 * prompts. Each control carries a direction, which read takes from a leading minus and label uses
 * to name both ends of an axis.
 */
#include "engine/input/Bindings.h"

#include "engine/content/Node.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

// "-leftShift" gives the control leftShift with direction -1; without the minus it is 1. The order
// of the list is kept, and decides which control a prompt names.
template <class Control>
std::vector<Bindings::Bound<Control>> readControls(const Node& list)
{
    std::vector<Bindings::Bound<Control>> controls;
    for (const Node& item : list.items()) {
        const bool backwards = item.text().starts_with('-');
        const std::string name = item.text().substr(backwards ? 1 : 0);
        const std::optional<Control> control = enumNamed<Control>(name);
        // The dereference below relies on fail not returning.
        if (!control)
            item.fail(unknownName("control", name, enumNames<Control>()));
        controls.push_back({*control, backwards ? -1.f : 1.f});
    }
    return controls;
}

// "leftShift" becomes "Left Shift".
std::string asWords(std::string_view name)
{
    // The name must not be empty, as the substr(1) below throws for an empty one.
    std::string words = toUpper(std::string(name.substr(0, 1)));
    for (const char letter : name.substr(1)) {
        if (letter >= 'A' && letter <= 'Z')
            words += ' ';
        words += letter;
    }
    return words;
}

std::string label(Key key)
{
    switch (key) {
    case Key::escape:
        return "Esc";
    case Key::leftBracket:
        return "[";
    case Key::rightBracket:
        return "]";
    default:
        // A name such as "digit5" comes out of asWords as "Digit5", which leaves "5".
        return replaceAll(asWords(enumName(key)), "Digit", "");
    }
}

std::string label(MouseButton button)
{
    return asWords(enumName(button)) + " Click";
}

std::string label(PadButton button)
{
    switch (button) {
    case PadButton::leftShoulder:
        return "LB";
    case PadButton::rightShoulder:
        return "RB";
    case PadButton::leftTrigger:
        return "LT";
    case PadButton::rightTrigger:
        return "RT";
    default:
        return asWords(enumName(button));
    }
}

std::string label(PadAxis axis)
{
    // Both axes of a stick share one label, since a prompt names the stick and not its axis.
    return axis == PadAxis::leftX || axis == PadAxis::leftY ? "Left Stick" : "Right Stick";
}

template <class Control>
std::string label(const std::vector<Bindings::Bound<Control>>& controls)
{
    if (controls.empty())
        return {};
    // Looks for the first control that runs against the front one. With a and left backwards and d
    // forwards, listed in that order, the label is "A/D": left is passed over because it shares
    // the direction of a.
    for (const auto& other : controls)
        if (other.direction != controls.front().direction)
            return label(controls.front().control) + "/" + label(other.control);
    return label(controls.front().control);
}

} // namespace

Bindings Bindings::read(const Node& node)
{
    node.allowKeys({"keys", "mouse", "pad", "stick"});
    return {readControls<Key>(node["keys"]), readControls<MouseButton>(node["mouse"]),
            readControls<PadButton>(node["pad"]), readControls<PadAxis>(node["stick"])};
}

std::string Bindings::name(InputDevice device) const
{
    switch (device) {
    case InputDevice::keyboard:
    case InputDevice::mouse:
        // Keyboard and mouse are used together, so they share a prompt in which a key goes before
        // a button.
        return keys.empty() ? label(mouse) : label(keys);
    case InputDevice::controller:
        // A stick goes before the buttons of the same action.
        return sticks.empty() ? label(pad) : label(sticks);
    case InputDevice::touch:
        break;
    }
    return {};
}

} // namespace engine
