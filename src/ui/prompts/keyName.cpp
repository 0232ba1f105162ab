/*
 * Names the keyboard equivalent of a glyph's button. Late in each frame the button is compared
 * with the last one named, and the text is written only when it differs, either from the fixed key
 * or through keyFor. The glyph must be set.
 */
#include "ui/prompts/keyName.h"

#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "ui/prompts/ConsoleButtonSprite.h"

namespace {

const Registered<keyName> registered;

// Goes from button to action to the action's keyboard binding, so the name follows the binding at
// the time of the call. Buttons with neither an action nor a stick, such as Back, give an empty
// string.
std::string keyFor(JoystickButton button)
{
    using enum JoystickButton;
    static const std::map<JoystickButton, std::string_view> actions{{A, "Jump"},
                                                                    {B, "Cancel"},
                                                                    {X, "Action"},
                                                                    {Y, "Inventory"},
                                                                    {Start, "Pause"},
                                                                    {LB, "TabLeft"},
                                                                    {RB, "TabRight"},
                                                                    {LT, "Target"},
                                                                    {RT, "Shoot"},
                                                                    {DpadUp, "DpadUp"},
                                                                    {DpadDown, "DpadDown"},
                                                                    {DpadLeft, "DpadLeft"},
                                                                    {DpadRight, "DpadRight"}};
    if (const auto action = actions.find(button); action != actions.end())
        return Input::bindingName(action->second, InputDevice::keyboard);
    // The range test relies on the four directions of a stick standing together in JoystickButton,
    // from Up to Right.
    if (button == LJ || (button >= LeftStickUp && button <= LeftStickRight))
        return "W A S D";
    if (button == RJ || (button >= RightStickUp && button <= RightStickRight))
        return "Mouse";
    return {};
}

} // namespace

void keyName::describe(Type<keyName>& type)
{
    type.field("glyph", &keyName::glyph).field("key", &keyName::key);
}

void keyName::lateUpdate()
{
    // `named` starts out empty, which equals no button, so the first frame always writes the text.
    // After that, exchange stores the current button and hands back the previous one to compare.
    if (std::exchange(named, glyph->m_ButtonType) != glyph->m_ButtonType)
        get<Text>()->text = key.empty() ? keyFor(*named) : key;
}
