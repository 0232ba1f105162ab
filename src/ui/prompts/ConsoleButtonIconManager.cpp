/*
 * Turns the authored list of glyph sets into a map by console when the instance registers, and
 * answers every glyph request from that map. SetImageIcon and SetRendererIcon both go through
 * glyphOf, which picks the set for MyConsoleType and then the button's glyph in it. An empty glyph
 * means "leave the picture as it is".
 */
#include "ui/prompts/ConsoleButtonIconManager.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Graphic.h"

static const Registered<ConsoleButtonIconManager> registered;

void ConsoleButtonIconManager::ConsoleButtonIconData::describe(Type<ConsoleButtonIconData>& type)
{
    type.field("m_ButtonType", &ConsoleButtonIconData::m_ButtonType)
        .field("m_Sprite", &ConsoleButtonIconData::m_Sprite);
}

void ConsoleButtonIconManager::ConsoleTypeButtonDataSet::describe(Type<ConsoleTypeButtonDataSet>& type)
{
    type.field("m_ConsoleTypes", &ConsoleTypeButtonDataSet::m_ConsoleTypes)
        .field("m_ButtonIcons", &ConsoleTypeButtonDataSet::m_ButtonIcons);
}

void ConsoleButtonIconManager::describe(Type<ConsoleButtonIconManager>& type)
{
    type.field("m_ConsoleButtonData", &ConsoleButtonIconManager::m_ConsoleButtonData)
        .field("m_EditorOverrideType", &ConsoleButtonIconManager::m_EditorOverrideType);
}

void ConsoleButtonIconManager::RegisterInstance()
{
    // Each return to the loader brings another.
    if (m_Instance && m_Instance.get() != this)
        return object().destroy();
    // A duplicate has returned by now, so the first instance keeps its map. Sets are copied into
    // it, once for each console they name, so later edits to m_ConsoleButtonData do not reach the
    // lookups.
    ComponentSingletonPersistent::RegisterInstance();
    for (const ConsoleTypeButtonDataSet& set : m_ConsoleButtonData)
        for (const ConsoleType console : set.m_ConsoleTypes)
            m_ConsoleButtonDataDict[console] = set;
}

// Tries the console itself, then NONE. With sets for PS4 and NONE only, SWITCH gets the set for
// NONE; nullptr means that both are missing. The result points into the map and must not outlive
// it.
const ConsoleButtonIconManager::ConsoleTypeButtonDataSet*
ConsoleButtonIconManager::GetConsoleTypeButtonDataForConsoleType(ConsoleType a_ConsoleType) const
{
    for (const ConsoleType console : {a_ConsoleType, ConsoleType::NONE})
        if (const auto found = m_ConsoleButtonDataDict.find(console); found != m_ConsoleButtonDataDict.end())
            return &found->second;
    return nullptr;
}

void ConsoleButtonIconManager::SetImageIcon(Image& a_Image, JoystickButton a_Button) const
{
    if (const Asset<Texture> glyph = glyphOf(a_Button))
        a_Image.sprite = glyph;
}

void ConsoleButtonIconManager::SetRendererIcon(Renderer& a_Renderer, JoystickButton a_Button) const
{
    if (const Asset<Texture> glyph = glyphOf(a_Button))
        a_Renderer.material().texture = glyph;
}

Asset<Texture> ConsoleButtonIconManager::glyphOf(JoystickButton button) const
{
    const ConsoleTypeButtonDataSet* set = GetConsoleTypeButtonDataForConsoleType(MyConsoleType());
    if (!set) {
        Log::warning("Exception setting console button image. Is there a ConsoleButtonIconManager setup in the scene?\n"
                     "It has no set of glyphs.");
        return nullptr;
    }
    Asset<Texture> glyph;
    // Runs through to the end without stopping at a match, which is what lets the later of two
    // glyphs win.
    for (const ConsoleButtonIconData& icon : set->m_ButtonIcons)
        if (icon.m_ButtonType == button)
            glyph = icon.m_Sprite;
    return glyph;
}
