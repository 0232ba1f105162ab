#pragma once

#include "game.h"

// A character who sells what an accepted side mission asks for, or rents out a mount.
class merchantNPC : public Component {
public:
    enum class merchantTypes { quest, mount };

    struct questItem {
        std::string name;
        std::string description;
        // The progress id of the side mission that asks for it.
        std::string questProgressId;
        int cost = 10;
        std::string titleType = "For Sale";

        static void describe(Type<questItem>& type);
    };

    struct mount {
        Template mountObject;
        std::string name = "Mount";
        std::string description = "A nice mount";
        int cost = 50;
        // Otherwise it waits beside the merchant, without its saddle.
        bool spawnOnlyOnAccept = false;
        std::string titleType = "For Rent";

        static void describe(Type<mount>& type);
    };

    using mountItem = mount;

    struct noItem {
        std::string name = "Nothing for Sale";
        std::string description =
            "I don't have anything for you today. Come back when you're looking for something specific.";
        std::string titleType;

        static void describe(Type<noItem>& type);
    };

    Ref<SpriteRenderer> merchantIcon;
    merchantTypes merchantType = merchantTypes::quest;
    std::vector<questItem> questItems;
    std::vector<mount> mounts;
    Ref<SceneObject> mountPosition;
    std::vector<noItem> noItemInfo = std::vector<noItem>(1);
    Ref<SceneObject> activateOnAccept;
    bool lockOnAccept = true;

    void doRaycastEvent(float dist);
    void doTapEvent();
    void turnOffNPC();
    void closedPanel(bool acceptedTrade);

    static void describe(Type<merchantNPC>& type);

private:
    void onStart() override;
    void onDisable() override { withdrawOffer(); }
    void update() override;
    void physicsUpdate() override;

    Routine chooseMount();
    SceneObject& spawnMount() const;
    void watchPlayer();
    void checkScreen();
    void checkIcon();
    void setIconState(bool state);
    void showMessage();
    void showNothing();
    void withdrawOffer();
    // Null when no accepted mission still needs any.
    const questItem* findMissionItem() const;

    // None until it has been chosen.
    std::optional<mountItem> mountInfo;
    bool showingMessage = false;
    bool canUse = true;
    bool headTargetSet = false;
    float checkCounter = 0;
    int noItemNum = -1;
};
