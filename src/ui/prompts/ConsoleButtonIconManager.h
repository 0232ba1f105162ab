#pragma once

#include "foundation/singletons/ComponentSingletonPersistent.h"
#include "ui/prompts/JoystickButton.h"

// The table of controller glyphs, by console.
class ConsoleButtonIconManager : public ComponentSingletonPersistent<ConsoleButtonIconManager> {
public:
    enum class ConsoleType { NONE, XBOX_ONE, PS4, SWITCH, STANDALONE_KEYBOARD, TVOS };

    struct ConsoleButtonIconData {
        JoystickButton m_ButtonType = JoystickButton::A;
        Asset<Texture> m_Sprite;

        static void describe(Type<ConsoleButtonIconData>& type);
    };

    struct ConsoleTypeButtonDataSet {
        std::vector<ConsoleType> m_ConsoleTypes;
        std::vector<ConsoleButtonIconData> m_ButtonIcons;

        static void describe(Type<ConsoleTypeButtonDataSet>& type);
    };

    // Of two sets for one console, and of two glyphs for one button, the later counts.
    std::vector<ConsoleTypeButtonDataSet> m_ConsoleButtonData;
    // A console to preview while authoring. The glyphs shown are always those of MyConsoleType.
    ConsoleType m_EditorOverrideType = ConsoleType::NONE;

    // Unlike Instance, this does not make an empty table.
    static bool exists() { return static_cast<bool>(m_Instance); }
    static constexpr ConsoleType MyConsoleType() { return ConsoleType::NONE; }

    // Falls back on the set for NONE, and then on none.
    const ConsoleTypeButtonDataSet* GetConsoleTypeButtonDataForConsoleType(ConsoleType a_ConsoleType) const;
    // A button without a glyph changes nothing.
    void SetImageIcon(Image& a_Image, JoystickButton a_Button) const;
    void SetRendererIcon(Renderer& a_Renderer, JoystickButton a_Button) const;

    static void describe(Type<ConsoleButtonIconManager>& type);

private:
    void RegisterInstance() override;

    Asset<Texture> glyphOf(JoystickButton button) const;

    std::map<ConsoleType, ConsoleTypeButtonDataSet> m_ConsoleButtonDataDict;
};
