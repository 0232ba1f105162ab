#pragma once

#include "economy/merchants/merchantNPC.h"

// The one panel on which any merchant's offer is accepted or declined.
class merchantUI : public Component {
public:
    // The one created last.
    static inline Ref<merchantUI> ui;

    Ref<SceneObject> panel;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> cost;
    Ref<SceneObject> declineButton;
    Ref<SceneObject> purchaseButton;
    Ref<SceneObject> closeButton;

    bool inUse = false;

    void showQuestUI(const merchantNPC::questItem& item, Ref<merchantNPC> npc);
    void showMountUI(const merchantNPC::mountItem& mount, Ref<merchantNPC> npc);
    void showNothingUI(const merchantNPC::noItem& nothing, Ref<merchantNPC> npc);
    void acceptedOffer();
    void declinedOffer() { close(false); }
    void pressedClose();

    static void describe(Type<merchantUI>& type);

private:
    void onCreate() override { ui = this; }

    void close(bool accepted);
    void setPanelState(bool state);
    static Routine holdPlayerSoon(bool held);

    // It has no name while nothing is for sale.
    merchantNPC::questItem offer;
    Ref<merchantNPC> curNpc;
};
