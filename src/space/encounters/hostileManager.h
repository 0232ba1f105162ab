#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class starmapEnemyShips;
class starmapManager;
class traderUI;

// The hostile ship, trader, abandoned vessel and asteroid field that can stop an approach. The cat announces each, and
// every answer ends in another scene.
class hostileManager : public ComponentSingleton<hostileManager> {
public:
    static Ref<hostileManager> manager() { return Instance(); }

    // Something that a hostile ship may demand.
    struct bargainResource {
        std::string resourceName;
        // The save key of its count.
        std::string quantityPref;

        static void describe(Type<bargainResource>& type);
    };

    Asset<Texture> catIcon;
    Asset<AudioClip> dialogueSound;
    std::vector<bargainResource> resources;
    Ref<SceneObject> retreatButton, bargainButton, attackButton;
    Ref<SceneObject> bargainYesButton, bargainNoButton;
    // The abandoned vessel's question borrows these, and rewrites their labels.
    Ref<SceneObject> tradeYesButton, tradeNoButton;
    Ref<Text> abandonNo, abandonYes;
    Ref<traderUI> trade;
    Ref<starmapManager> starmap;
    Ref<Text> bargainNoText;
    Ref<SceneObject> explosionPos;
    Template explosionParticle;
    Ref<SceneObject> tradeShip;
    // Shown while the cat asks about it.
    Ref<SceneObject> abandonedShip;
    Ref<starmapEnemyShips> enemyShips;

    // Stays set until the scene changes.
    bool encounterActive = false;

    void doHostileSetup();
    void doTradeSetup();
    void doAbandonedSetup();
    void doAsteroidFieldSetup();

    void choseFight();
    Routine choseBargain();
    Routine choseYesBargain();
    Routine choseNoBargain();
    Routine choseFlee();
    Routine choseTradeYes();
    // Also when the trader's menu closes.
    void choseTradeNo();

    // Damages the hull, with explosions to match, and says whether it held.
    bool strikeHull(float damage);

    static void describe(Type<hostileManager>& type);

private:
    void onStart() override;
    void update() override;

    Routine openMenu();
    Routine openTradeMenu();
    Routine openAbandonMenu();
    Routine ask(std::string question, float timeToRead);
    void say(const std::string& line) const;
    void hostileMenuState(bool state);
    void bargainMenuState(bool state);
    void tradeMenuState(bool state);
    void abandonMenuState(bool state);
    // And the question.
    void closeAllHostileButtons();
    const bargainResource& demanded() const { return resources.at(static_cast<std::size_t>(randResource)); }
    Routine doExplosions(int count);
    Routine leaveAfter(float delay, Routine fade);

    int randResource = 0;
    int resQuantity = 0;
    bool canBargain = true;
    bool showTradeShip = false;
    int randHostileType = 0;
    bool useForAbandon = false;
};
