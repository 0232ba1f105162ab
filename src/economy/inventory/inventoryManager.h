#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The inventory's tabs: which page is shown, and the strip above it. On the star map, pages 6 and 7 take the places
// of pages 1 and 2.
class inventoryManager : public ComponentSingleton<inventoryManager> {
public:
    struct inventoryPage {
        // Empty for an unused slot.
        std::string pageName;
        // Several pages may share a tab, and several tabs a page object.
        Ref<Image> tab;
        Ref<Text> tabText;
        Ref<SceneObject> page;

        static void describe(Type<inventoryPage>& type);
    };

    // Also finds an inventory that has never been open. May be none.
    static Ref<inventoryManager> manager();

    std::vector<inventoryPage> pages;
    Ref<SceneObject> catalogPage;
    Color activeTabColor = Color::white;
    Color inactiveTabColor = Color::grey;
    float tabLerpSpeed = 16;

    void updateTab(int num);
    // The page that the tab in that place of the strip stands for in this scene.
    static int pageOfTab(int place);
    void openPlayerTab();
    void openMessagesTab();
    // These do nothing while the inventory is closed.
    void tabbedLeft() { stepTab(-1); }
    void tabbedRight() { stepTab(1); }
    // Through the HUD of the current scene.
    void close();

    static void describe(Type<inventoryManager>& type);

private:
    void onEnable() override;
    void onStart() override;
    void update() override;

    void stepTab(int direction);
    Routine updateTabAtEndOfFrame(int num);
    const inventoryPage& page(int num) const { return pages.at(static_cast<std::size_t>(num)); }

    int currentTab = 0;
};

// A button of the tab strip.
class inventoryTab : public Component {
public:
    int tabNum = 0;
    Ref<inventoryManager> inv;

    void tabPressed();

    static void describe(Type<inventoryTab>& type);
};
