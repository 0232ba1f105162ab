#pragma once

#include "game.h"

// Sets a planet scene up from the planet's seed, then grows its terrain by joining authored pieces node to node.
// A piece that overlaps another is taken away again and its node walled. The scene fades in once growth has died down.
// The pieces find it by its object's name, "terrainGenerator".
class terrainGenerator : public Component {
public:
    struct terrainLimit {
        // 0 means no limit.
        int limit = 0;
        int count = 0;

        static void describe(Type<terrainLimit>& type);
    };

    // The terrain is built by hand.
    bool staticPlanet = false;
    // Takes the place of the start piece's drop points.
    Ref<SceneObject> staticDroppodStart;
    // On a static planet it is authored, and gives the pod's facing.
    Ref<SceneObject> dropPoint;
    Vec3 startPointPosition;
    std::vector<Template> startPoints;
    // The pieces that grow; the index is the piece's type.
    std::vector<Template> intersections;
    // By type; may be shorter.
    std::vector<terrainLimit> intersectionLimit;
    std::vector<Template> walls;
    bool useOnStart = true;
    // No props and no weather.
    bool approachScene = false;
    bool useWeather = true;
    // Growth goes on from a piece only while there are at most this many.
    int spawnLimit = 14;

    // Grown pieces alive.
    int spawnCount = 0;
    bool didFade = false;

    void setupGame() { start(setUp()); }
    void doColorSetup();

    // Grows one type of piece onto every open node of `target`, one a frame.
    Routine spawnTerrainToNode(Ref<SceneObject> target, Template newTerrain, int ip);
    // The verdict on the new piece `nt`, which was joined to the node `n`.
    void checkForIntersection(SceneObject& nt, Ref<SceneObject> n, bool intersected);
    void spawnWall(Ref<SceneObject> node);
    static void usedNode(Ref<SceneObject> node);

    // Counts the piece if it may be placed.
    bool canSpawn(int i);
    void addLimitCount(int i);
    void removeCount(int i);
    void removeCountName(const std::string& name);

    static void describe(Type<terrainGenerator>& type);

private:
    void onStart() override;
    void update() override;

    Routine setUp();
    void beginGrowth();
    void reveal();

    void growFrom(SceneObject& piece);
    void placePiece(const Template& source, SceneObject& target, SceneObject& node);
    void wallOpenNodes(const SceneObject& piece);
    terrainLimit* limitOf(int i);

    // Seconds since the last verdict.
    float fadeCounter = 0;
    // The last number given to a node.
    int nId = 0;
};
