#pragma once

#include "game.h"

// The page on which resources are sold, or bought at twice the price: one resource at a time, with an amount.
class sellResources : public Component {
public:
    struct resource {
        std::string name;
        // Chunks for each unit sold.
        int baseValue = 0;
        Ref<SceneObject> model;

        static void describe(Type<resource>& type);
    };

    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Text> resourceDescription;
    Ref<Text> valueText;
    bool useForBuying = false;
    std::vector<resource> resources;

    void arrowLeft() { turnPage(-1); }
    void arrowRight() { turnPage(1); }
    void decreaseSellCount();
    void increaseSellCount();
    void maximizeSellCount();
    void completeTransaction();

    static void describe(Type<sellResources>& type);

private:
    void onEnable() override;
    void update() override;

    void refreshPage();
    void updateCurModel();
    void updateDescription();
    void updateSellValue();
    void updateArrows();
    void turnPage(int step);
    Routine selectSoon(Ref<Button> button);
    void buy();
    void sell();

    bool isPage(int page) const { return page >= 0 && page < countOf(resources); }
    const resource& onPage(int page) const { return resources.at(static_cast<std::size_t>(page)); }
    // The nearest page beyond `from` whose resource can be traded.
    std::optional<int> nextPage(int from, int step) const;

    int curPage = 0;
    int sellCount = 1;
    // The most that `sellCount` can be.
    int resourceAmount = 0;
    int sellValue = 0;
};
