/*
 * Keeps the glyph and its visibility in step with the active controller type. Enabling the object
 * and each change of type lead to refresh, which assigns the glyph again and then shows either it
 * or the keyboard object.
 */
#include "ui/prompts/ConsoleButtonSprite.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Graphic.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/prompts/ConsoleButtonIconManager.h"

namespace {

const Registered<ConsoleButtonSprite> registered;

using InputType = controllerTypeManager::controllerTypes;

} // namespace

void ConsoleButtonSprite::describe(Type<ConsoleButtonSprite>& type)
{
    type.field("m_ButtonType", &ConsoleButtonSprite::m_ButtonType)
        .field("m_KeyboardObject", &ConsoleButtonSprite::m_KeyboardObject)
        .field("m_ShowOnPC", &ConsoleButtonSprite::m_ShowOnPC);
}

void ConsoleButtonSprite::onCreate()
{
    ReAssign();
    controllerTypeManager::Event_ActiveControllerTypeChanged.add(this, [this](InputType) { refresh(); });
}

void ConsoleButtonSprite::ReAssign()
{
    // Asking for the Instance first would create an empty table.
    if (!ConsoleButtonIconManager::exists())
        return;
    const auto glyphs = ConsoleButtonIconManager::Instance();
    if (const auto image = get<Image>())
        glyphs->SetImageIcon(*image, m_ButtonType);
    if (const auto renderer = get<Renderer>())
        glyphs->SetRendererIcon(*renderer, m_ButtonType);
}

void ConsoleButtonSprite::refresh()
{
    ReAssign();
    const InputType type = controllerTypeManager::controllerType();
    // A keyboard player sees the glyph only with m_ShowOnPC. Any type besides these two hides it,
    // whatever that flag says, and brings up m_KeyboardObject.
    const bool visible = type == InputType::controller || (m_ShowOnPC && type == InputType::keyboard);
    if (const auto image = get<Image>())
        image->setEnabled(visible);
    if (const auto renderer = get<Renderer>())
        renderer->setEnabled(visible);
    if (m_KeyboardObject)
        m_KeyboardObject->setActive(!visible);
}
