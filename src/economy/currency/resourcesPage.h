#pragma once

#include "game.h"

// The page of the inventory that shows the resources, and the service through which they are gained and lost.
// The counts live in the save alone, so others may write a resource's key directly.
class resourcesPage : public Component {
public:
    struct resources {
        std::string name;
        std::string description;
        Ref<Text> titleText;
        Ref<Text> quantityText;
        // Shown while the entry is selected.
        Ref<SceneObject> model;
        // Left empty, it is keyOf(name).
        std::string playerPref;

        std::string key() const { return playerPref.empty() ? keyOf(name) : playerPref; }
        static void describe(Type<resources>& type);
    };

    // Registered even while the inventory is closed.
    static inline Ref<resourcesPage> resource;

    std::vector<resources> resourceUI;
    Ref<Text> title;
    Ref<Text> description;

    // The save key of a count: "Xenite" gives "xeniteQuantity".
    static std::string keyOf(const std::string& name) { return toLower(name) + "Quantity"; }

    // An unknown name changes nothing.
    void addResource(const std::string& nme, int amount);
    // False, with nothing changed, when too few are held.
    bool removeResource(const std::string& nme, int amount);
    void debugAddAllResources();

    void EnableResources();
    void refreshQuantities();
    void showInfo(int num, bool useSound);

    static void describe(Type<resourcesPage>& type);

private:
    void onEnable() override;
};

// Selects an entry of the resources page.
class resourceButton : public Component {
public:
    int id = 0;

    void pressedButton() { resourcesPage::resource->showInfo(id, true); }

    static void describe(Type<resourceButton>& type);
};
