/*
 * Grows terrain outwards from a piece and closes off what cannot grow. growFrom picks a type and
 * starts spawnTerrainToNode, which joins a new piece to the open nodes in turn. The new piece's
 * overlap check answers later through checkForIntersection, which either destroys the piece and
 * walls the node, or calls growFrom on the new piece. A type's count is taken in canSpawn before
 * anything is placed, so a pass that places nothing has to hand it back.
 */
#include "planet/terrain/terrainGenerator.h"
#include "planet/terrain/terrainManager.h"

namespace {

constexpr int mostPicks = 30;
constexpr int highestCount = 100;

// A node is renamed as soon as work on it begins.
bool isOpenNode(const Ref<SceneObject>& object)
{
    return object && object->name() == "node" && object->isActive();
}

// Moves the piece until its first open node stands on `node` and faces it. Both are then spent.
void join(SceneObject& piece, SceneObject& node)
{
    const auto children = piece.children();
    const auto found = std::ranges::find_if(children, isOpenNode);
    if (found == children.end())
        return;
    SceneObject& joining = **found;
    const Quat facing = Quat::euler(node.eulerAngles() + Vec3{0, 180, 0});
    // The joining node's world rotation is the piece's rotation times its local one, so the
    // inverse leaves exactly `facing`. With `node` at yaw 90 and a local yaw of 90, `facing` is
    // 270 and the piece turns to 180. The move comes second because turning the piece shifts the
    // joining node.
    piece.setRotation(facing * joining.localRotation().inverse());
    piece.translate(node.position() - joining.position());
    joining.setActive(false);
    node.setActive(false);
}

} // namespace

Routine terrainGenerator::spawnTerrainToNode(Ref<SceneObject> target, Template newTerrain, int ip)
{
    // Tested once a pass, not once a node: at 14 pieces a pass still starts and may fill three
    // nodes, making 17, while at 15 it only walls.
    if (spawnCount > spawnLimit) {
        Log::info("SPAWN LIMIT REACHED: {}", spawnLimit);
        wallOpenNodes(*target);
        co_await nextFrame();
        removeCount(ip);
        co_return;
    }

    bool spawned = false;
    for (const Ref<SceneObject>& node : target->children()) {
        if (!isOpenNode(node))
            continue;
        node->setName(fmt::format("n{}", ++nId));
        co_await endOfFrame();
        placePiece(newTerrain, *target, *node);
        spawned = true;
    }
    if (!spawned)
        removeCount(ip);
}

void terrainGenerator::placePiece(const Template& source, SceneObject& target, SceneObject& node)
{
    SceneObject& piece = instantiate(*source, target.position());
    if (contains(piece.name(), "Cantina"))
        Log::info("SPAWNED {}", piece.name());
    ++spawnCount;
    // Set before the join, so that touching the piece it grew from is not taken for an overlap.
    piece.get<terrainManager>()->setTargets(target.get<terrainManager>()->getLocalIntersect(), node);
    join(piece, node);
}

void terrainGenerator::checkForIntersection(SceneObject& nt, Ref<SceneObject> n, bool intersected)
{
    fadeCounter = 0;
    if (intersected) {
        removeCountName(nt.name());
        nt.destroy();
        --spawnCount;
        spawnWall(n);
    } else {
        usedNode(n);
        growFrom(nt);
    }
}

void terrainGenerator::growFrom(SceneObject& piece)
{
    for (int pick = 0; pick < mostPicks; ++pick) {
        if (const int ip = Random::range(0, countOf(intersections)); canSpawn(ip)) {
            start(spawnTerrainToNode(piece, intersections.at(ip), ip));
            return;
        }
    }
    wallOpenNodes(piece);
}

void terrainGenerator::wallOpenNodes(const SceneObject& piece)
{
    for (const Ref<SceneObject>& child : piece.children())
        if (isOpenNode(child))
            spawnWall(child);
}

void terrainGenerator::spawnWall(Ref<SceneObject> node)
{
    if (!node)
        return;
    if (const auto manager = node->get<nodeManager>())
        manager->nodeCapped();
    instantiate(*Random::pick(walls), node->position(), node->rotation());
}

void terrainGenerator::usedNode(Ref<SceneObject> node)
{
    if (const auto manager = node ? node->get<nodeManager>() : nullptr)
        manager->nodeUsed();
}

terrainGenerator::terrainLimit* terrainGenerator::limitOf(int i)
{
    return i < countOf(intersectionLimit) ? &intersectionLimit.at(i) : nullptr;
}

bool terrainGenerator::canSpawn(int i)
{
    // True means the count is already taken. A limit of 2 accepts twice and then refuses; types
    // past the end of the list are not counted at all.
    terrainLimit* entry = limitOf(i);
    if (!entry)
        return true;
    if (entry->limit != 0 && entry->count >= entry->limit)
        return false;
    ++entry->count;
    if (const std::string name = intersections.at(i).name(); contains(name, "Cantina"))
        Log::info("{} should have spawned with count: {}", name, entry->count);
    return true;
}

void terrainGenerator::addLimitCount(int i)
{
    if (terrainLimit* entry = limitOf(i))
        ++entry->count;
}

void terrainGenerator::removeCount(int i)
{
    if (terrainLimit* entry = limitOf(i))
        entry->count = clampInt(entry->count - 1, 0, highestCount);
}

void terrainGenerator::removeCountName(const std::string& name)
{
    const auto type =
        std::ranges::find_if(intersections, [&](const Template& piece) { return contains(name, piece.name()); });
    if (type != intersections.end())
        removeCount(static_cast<int>(type - intersections.begin()));
}
