#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class questStructureNode;

// Chooses the planet's biome and keeps, for each type of prop, a small pool of parked members that suit it. Every prop
// on the planet is a copy of a member, so those of one kind look alike and share one scan record.
class scenePropsManager : public ComponentSingleton<scenePropsManager> {
public:
    static Ref<scenePropsManager> props() { return Instance(); }

    // Slots may be empty. A type without any has no pool.
    using Pool = std::vector<Ref<SceneObject>>;

    struct biomeClass {
        std::string biomeName;
        int biomeId = 0;
        float tempMin = 50;
        // Excluded.
        float tempMax = 250;
        std::vector<std::string> genScenes{"gen"};

        bool holds(float temperature) const { return tempMin <= temperature && temperature < tempMax; }

        static void describe(Type<biomeClass>& type);
    };

    struct obj {
        Template propObject;
        // 0 stands for every biome.
        std::vector<int> biomeIds;

        static void describe(Type<obj>& type);
    };

    struct prop {
        std::string type = "animal";
        // The size of the pool.
        int uniqueLimit = 3;
        // Requests granted on one planet; 0 means no limit.
        int spawnLimit = 0;
        std::vector<obj> propObjects;
        Pool currents;
        int currentCount = 0;

        static void describe(Type<prop>& type);
    };

    static inline int currentBiome = 0;
    // The scene for the planet selected last.
    static inline std::string genSceneName = "gen";

    std::vector<prop> genProps;
    std::vector<biomeClass> biomes;
    // What the catalogue must find although it is in no pool.
    std::vector<Template> extraScanTemplates;
    // Notes for whoever lays out the biomes; the game reads neither.
    bool debugBiome = false;
    int debugBiomeId = 0;
    bool inited = false;

    void createNewProps();
    Pool setupCurrent(const std::vector<obj>& objects, int count, const std::string& nme);
    void spawnNewProp(const std::string& type, const SceneObject& pos, Ref<SceneObject> parent);
    void cleanUpOldProps();
    static void createId(SceneObject& tgt);

    void setGenScene(float temp);
    // The authored template; may be none.
    Template FindPropByName(const std::string& name) const;

    void addLandingNode(Ref<SceneObject> other) { landingNodes.push_back(other); }
    void clearLandingNodes() { landingNodes.clear(); }
    // May be none.
    Ref<SceneObject> getClosestNode(Vec3 pos) const;

    void addStructureNode(Ref<questStructureNode> qsn);
    void clearStructureNodes();
    void spawnQuestStructure(const std::string& missionName);
    // Only picks the node; may be none.
    Ref<questStructureNode> spawnRandomStructure();

    static void describe(Type<scenePropsManager>& type);

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void chooseBiome();
    SceneObject& createMember(const Template& source);
    Ref<SceneObject> drawMember(const std::string& type);

    std::vector<Ref<SceneObject>> landingNodes;
    std::vector<Ref<questStructureNode>> structureNodes;
};
