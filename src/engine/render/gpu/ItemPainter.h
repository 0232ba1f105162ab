#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gpu/Shading.h"

#include <set>

namespace engine {

// An item on its way to be drawn. Its material is never null.
struct QueuedItem : OverlayItem {
    QueuedItem(const DrawItem& item, const Bounds& around);

    // Whether there is anything to draw.
    bool shows() const;

    // Of its whole renderer, in the world.
    Bounds bounds;
    // Lower comes first, where the order is open.
    float order = 0;
    bool mirrored = false;
};

using ItemQueue = std::vector<QueuedItem>;

// Draws items in the order given. Neighbours with the same mesh and material become instances of one draw call.
class ItemPainter {
public:
    explicit ItemPainter(Device& shared);

    // Brings together the items that can share a draw call, and puts those groups in rising order.
    static void group(ItemQueue& items);

    void paint(std::span<const QueuedItem> items, const Pass& pass);
    // Sends the card the pictures of these items that it lacks. A software rasteriser builds a new picture's smaller
    // sizes by drawing, and must first finish whatever the frame has drawn so far; before the first draw, that is
    // nothing.
    void sendPictures(std::span<const QueuedItem> items);
    // While a scene loads: sends the card these items' meshes, cuts up the large ones, and builds the programs that
    // they may be drawn with in passes like this one, so that the frames that first show them need not. A software
    // rasteriser compiles code of its own for each program and state that it first draws with, so each of those is
    // also drawn once, as one triangle of no size, into a small picture of the same kind as the pass's.
    void prepare(std::span<const QueuedItem> items, const Pass& pass);

private:
    // The rows of the pose, measured from the eye, and the colour.
    struct Instance {
        Color rows[3];
        Color tint;
    };

    void uploadInstances(std::span<const QueuedItem> items, Vec3 eye);
    // Of the selection: where a stretch of triangles drawn with one set of lamps, and with the fog or without it,
    // starts, how many there are, and the lamps.
    struct Run {
        std::size_t start;
        int corners;
        unsigned lamps;
        // Those at its start that may cross the picture's edge.
        int atEdge = 0;
        // Whether the fog may show on any of it.
        bool fogged = true;
    };

    // The pieces of the selection in the order in which they are sent: which, where each ends, and its lamps.
    struct Sent {
        std::size_t piece;
        std::size_t end;
        unsigned lamps;
    };

    void paintBatch(std::span<const QueuedItem> batch, std::size_t firstInstance, const Pass& pass);
    void bindTrialTarget(const Pass& pass);
    void drawTrial(const QueuedItem& item, const Pass& pass, const std::string& switches);
    void groupByLamps(const Pass& pass, bool takesLamps);
    void formRuns(const Pass& pass, const QueuedItem& item);
    void bindVertices(GLuint vertices, std::size_t firstInstance);

    Device& device;
    Shading shading;
    GlVertexArray layout;
    GlBuffer instanceBuffer;
    GlBuffer selectionBuffer;
    std::vector<Instance> instances;
    IndexList selection;
    IndexList grouped;
    std::vector<Patches::Piece> pieces;
    std::vector<Run> runs;
    std::vector<Sent> sent;
    GlBuffer trialCorners;
    // The combinations that trial draws have met, which the rasteriser keeps.
    std::set<std::string> tried;
};

} // namespace engine
