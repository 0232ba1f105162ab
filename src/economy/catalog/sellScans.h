#pragma once

#include "economy/scanning/scanInfo.h"

// The selection frame of a slot on the sell page. An unused slot is neither seen nor pressed.
class scanLines : public Component {
public:
    Ref<Button> button;
    std::vector<Ref<Image>> lines;

    void updateSelected(bool selected, bool used);

    static void describe(Type<scanLines>& type);
};

// The page on which scans are sold for chunks: one chosen scan, or all the common ones at once.
class sellScans : public Component {
public:
    struct scanSlot {
        Ref<Text> slotText;
        Ref<scanLines> lines;

        static void describe(Type<scanSlot>& type);
    };

    std::vector<scanSlot> scans;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
    Ref<Text> singleValue;
    Ref<Text> commonValue;
    Ref<SceneObject> singleSellButton;
    Ref<SceneObject> commonSellButton;
    Ref<Text> commonNote;
    // Not read: a selected slot takes the menus' own selection colour.
    Color selectedColor = Color::white;
    // Takes the focus after a sale, and when there is nothing to sell.
    Ref<Button> selectOnSell;

    void refreshPage();
    void clickedOnScan(int num);
    void sellSingleScan();
    void sellAllCommons();
    void doLeftArrow();
    void doRightArrow();
    // Whether the pad and the stick turn pages.
    void setCanPage(bool state) { canPage = state; }

    static void describe(Type<sellScans>& type);

private:
    void onEnable() override;
    void update() override;

    // Null for an empty slot.
    const scanInfo* scanInSlot(int num) const;
    int lastPage() const;
    void showPage();
    void showSlots();
    // -1 clears the selection.
    void selectedSlot(int num);
    Routine focusWayOut();
    void focusAfterSale() const;
    // Gives its value in chunks, if the catalogue still has it.
    static void sell(const scanInfo& scan);

    // The owned scans at the last refresh; none without a catalogue.
    std::optional<std::vector<scanInfo>> allScans;
    std::optional<scanInfo> selectedScan;
    int curPage = 0;
    // The stick has turned a page, and must come back to the centre first.
    bool moved = false;
    bool canPage = true;
    // The pad or the stick has been used on this page since it opened.
    bool usingController = false;
};

// Switches the sell page's paging on or off when its button gains the focus, so that left and right can reach its
// neighbours.
class scanSellPageDisable : public Component {
public:
    bool enableOnSelect = false;
    bool disableOnSelect = false;
    Ref<sellScans> sellScansPage;

    static void describe(Type<scanSellPageDisable>& type);

private:
    void onSelect() override;
};
