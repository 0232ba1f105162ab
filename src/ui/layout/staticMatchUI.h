#pragma once

#include "game.h"

// Lets widgets of the HUD be found by id from elsewhere, such as the editor of the touch layout.
class staticMatchUI : public Component {
public:
    struct masterUI {
        std::string id;
        Ref<Widget> rect;

        static void describe(Type<masterUI>& type);
    };

    // The one created last.
    static inline Ref<staticMatchUI> ui;

    std::vector<masterUI> uiRects;

    // May be none.
    Ref<Widget> getMatchingUI(const std::string& id) const;

    static void describe(Type<staticMatchUI>& type);

private:
    void onCreate() override { ui = this; }
};
