#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class questStructureNode;

// The planet's biome, and the pools from which its props are spawned.
class scenePropsManager : public ComponentSingleton<scenePropsManager> {
public:
    static Ref<scenePropsManager> props() { return Instance(); }

    static inline int currentBiome = 0;
    static inline std::string genSceneName = "gen";

    void createNewProps();
    void setGenScene(float temp);
    Template FindPropByName(const std::string& name) const;
    Ref<SceneObject> getClosestNode(Vec3 pos) const;
    void clearLandingNodes();
    void addStructureNode(Ref<questStructureNode> qsn);
    void spawnQuestStructure(const std::string& missionName);
};
