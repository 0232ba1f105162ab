/*
 * Keeps what may be offered apart from what is shown: weapons is the authored list, and slots are
 * the rows that each opening fills from it. Outside code comes in by openPopup, closePopup and
 * selectedWeapon, while update drives the sliding and the input.
 */
#pragma once

#include "game.h"

// The quick-select list of owned weapons and gadgets, which slides in from the left. Its panel stops game time, so it
// runs on real time. Rows count from the bottom.
class weaponsPopup : public Component {
public:
    struct weapon {
        std::string name;
        // The save key whose value must be above zero for the weapon to be listed.
        std::string pref;
        Asset<Texture> icon;

        static void describe(Type<weapon>& type);
    };

    struct slot {
        Ref<Text> name;
        std::vector<Ref<Image>> lines;
        Ref<Image> bg;
        Ref<Image> icon;
        // Whether the current list uses this row; unused rows are invisible and cannot be chosen.
        bool active = false;
        std::string curPref;

        static void describe(Type<slot>& type);
    };

    static inline Ref<weaponsPopup> popup;

    Ref<SceneObject> parent;
    std::vector<weapon> weapons;
    std::vector<slot> slots;
    Color selectColor = Color::green;
    Color bgSelectColor = Color::clear;
    Color idleColor = Color::white;
    Color bgIdleColor = Color::clear;
    Color activeColor = Color::blue;
    Color bgActiveColor = Color::clear;
    bool isActive = false;

    void openPopup();
    void closePopup();
    void selectedWeapon(int num);

    static void describe(Type<weaponsPopup>& type);

private:
    void onStart() override;
    void onDisable() override;
    void update() override;

    void readInput();
    void buildList();
    void selectUp() { applySelect(curSelected + 1); }
    void selectDown() { applySelect(curSelected - 1); }
    void applySelect(int s);
    void setAsActive(int num);
    // The range is tested first, so the -1 that selectDown can pass from row 0 never reaches
    // slots.
    bool isFilled(int row) const { return row >= 0 && row < countOf(slots) && slots[row].active; }
    void paintRows();
    Routine delayClose();
    void close();

    std::int64_t openedInFrame = -1;
    float closeCounter = 0;
    // True from one step of the cursor until the stick is back at rest.
    bool moved = false;
    int curSelected = 0;
    int curActive = 0;
};
