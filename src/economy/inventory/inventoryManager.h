#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The inventory's tabs.
class inventoryManager : public ComponentSingleton<inventoryManager> {
public:
    static Ref<inventoryManager> manager() { return Instance(); }

    void openPlayerTab();
    void openMessagesTab();
    void tabbedLeft();
    void tabbedRight();
};
