#pragma once

#include "game.h"

// The page of the inventory that shows the special items the player owns, one category at a time.
class itemManager : public Component {
public:
    struct item {
        std::string name;
        std::string shortName;
        std::string description;
        Ref<SceneObject> model;
        std::string categoryId;
        // A save key; above 0 the item is owned.
        std::string itemId;
        // One for each saved value from 1 on.
        std::vector<std::string> states;

        static void describe(Type<item>& type);
    };

    struct category {
        std::string name;
        std::string categoryId;
        int boxLimit = 0;

        static void describe(Type<category>& type);
    };

    struct box {
        Ref<Text> title;
        std::vector<Ref<Image>> lines;
        Ref<Button> button;
        // The local position of a model shown in this box.
        Vec3 modelPos;
        // An index into `items`.
        std::optional<std::size_t> currentItem;

        static void describe(Type<box>& type);
    };

    std::vector<item> items;
    std::vector<box> boxes;
    std::vector<category> categories;
    Ref<Text> categoryTitle;
    Ref<Text> panelTitle;
    Ref<Text> panelDescription;
    Ref<Text> pageText;
    Ref<Button> leftArrowButton;
    Ref<Button> rightArrowButton;
    Color selectedColor = Color::white;

    void pageLeft() { turnTo(curPage - 1); }
    void pageRight() { turnTo(curPage + 1); }
    void selectedBox(int num);
    // Moves the focus there a moment later.
    void doSelect(Ref<Button> btn);

    static void describe(Type<itemManager>& type);

private:
    void onEnable() override { refreshPage(); }
    void update() override;

    void turnTo(int page);
    void refreshPage();
    void clearSelection();
    void refreshBoxes();
    void refreshArrows();
    void checkForSelection();
    Routine applySelect(Ref<Button> target);
    const category& shownCategory() const { return categories.at(static_cast<std::size_t>(curPage)); }

    int curPage = 0;
    RoutineHandle pendingSelection;
};
