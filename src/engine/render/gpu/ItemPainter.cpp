/*
 * Turns queued items into instanced draw calls for one pass. group() brings like items side by
 * side, so that paint() can upload a pose and colour for each item, cut the queue into batches
 * that share a call, and set program, state and vertex layout for each. A large opaque surface
 * drawn alone goes through patches instead: the ones selected for the view are split by the lamps
 * and the fog that reach them. prepare() takes similar steps with an invisible triangle while a
 * scene loads, so that programs and patches exist before the first frame.
 */
#include "engine/render/gpu/ItemPainter.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <tuple>

namespace engine {
namespace {

using Sides = Patches::Sides;

// The locations in shaders/surface.vert.
constexpr GLuint vertexAttributes = 4;
// Three rows of the pose and a colour, at locations 4 to 7, right after those of the vertex.
constexpr GLuint instanceAttributes = 4;
// The patches that a set of lamps reaches are drawn by themselves when they hold at least this share of a mesh's.
constexpr std::size_t fewestLitShare = 3;

// What one draw call has in common. Mirroring belongs to it because the winding of front faces is
// set once for a call. The clip is left to sharesCall(), so group() may put items with different
// clips side by side.
auto batchKey(const QueuedItem& item)
{
    return std::tuple(item.mesh, item.surface, item.material, item.mirrored);
}

bool sharesCall(const QueuedItem& a, const QueuedItem& b)
{
    // Two clips match when their corners are equal, and two missing clips match as well; one of
    // each does not, since the scissor holds for a whole call.
    const bool sameClip =
        a.clip && b.clip ? a.clip->min == b.clip->min && a.clip->max == b.clip->max : !a.clip && !b.clip;
    return batchKey(a) == batchKey(b) && sameClip;
}

// Copies that share a call are sent whole, which for a stretch of land costs far more than a call of its own.
bool isDrawnAlone(const QueuedItem& item)
{
    const auto& indices = item.mesh->surfaces[static_cast<std::size_t>(item.surface)].indices;
    // See-through surfaces go on sharing calls whatever their size, since paintBatch() uses
    // patches for opaque ones only.
    return countOf(indices) >= Patches::unsharedTriangles * 3 && !item.material->isSeeThrough();
}

std::span<const QueuedItem> leadingBatch(std::span<const QueuedItem> items)
{
    if (isDrawnAlone(items[0]))
        return items.first(1);
    // Takes neighbours only: A A B A gives batches of 2, 1 and 1. The span must not be empty, as
    // its first item is read unchecked.
    return {items.begin(), std::ranges::find_if(items, [&](const auto& item) { return !sharesCall(item, items[0]); })};
}

const void* atByte(std::size_t offset)
{
    // While a buffer is bound, OpenGL reads its pointer arguments as byte offsets into that
    // buffer.
    return reinterpret_cast<const void*>(offset);
}

// A page's own panels and texts, as opposed to a model shown on it.
bool isPageContent(const QueuedItem& item, const Pass& pass)
{
    return pass.purpose == Pass::Purpose::overlay && item.mesh->bounds().size().z == 0 &&
           (item.material->isSeeThrough() || item.material->shader == Material::Shader::unlit);
}

Sides sidesOf(const QueuedItem& item, const Pass& pass)
{
    if (item.material->twoSided || isPageContent(item, pass))
        return Sides::both;
    // The faces turned from the sun are dark anyway, so casting with those leaves no speckles on the lit ones.
    return pass.purpose == Pass::Purpose::shadow ? Sides::back : Sides::front;
}

void setRasterState(const QueuedItem& item, const Pass& pass)
{
    const Sides sides = sidesOf(item, pass);
    setCapability(GL_CULL_FACE, sides != Sides::both);
    // This names the side to leave out, the opposite of the side to draw. For both sides culling
    // is off and the value has no effect.
    glCullFace(sides == Sides::back ? GL_FRONT : GL_BACK);
    // A mirrored pose reverses the order in which a triangle's corners appear, so the winding that
    // counts as front is reversed with it. Otherwise its faces would be culled the wrong way
    // round.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    // A sheet is its own back face, and would shade itself.
    setCapability(GL_POLYGON_OFFSET_FILL, pass.purpose == Pass::Purpose::shadow && sides == Sides::both);

    setCapability(GL_DEPTH_TEST, !item.material->onTop && !isPageContent(item, pass));
    // See-through items are tested against depth but leave none, so what is drawn behind them
    // later still shows.
    glDepthMask(!item.material->isSeeThrough());

    setCapability(GL_SCISSOR_TEST, item.clip.has_value());
    if (item.clip) {
        // Both edges are rounded before the width is taken, so clips that share an edge meet
        // without a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11. A clip turned inside out
        // gets 0, because OpenGL refuses negative sizes.
        const int left = roundToInt(item.clip->min.x);
        const int bottom = roundToInt(item.clip->min.y);
        glScissor(left, bottom, std::max(roundToInt(item.clip->max.x) - left, 0),
                  std::max(roundToInt(item.clip->max.y) - bottom, 0));
    }
}

} // namespace

// The pose mirrors when the determinant of its three axes is negative: a scale of -1, 1, 1 gives
// -1, while -1, -1, 1 gives 1 and is a plain turn.
QueuedItem::QueuedItem(const DrawItem& item, const Bounds& around)
    : OverlayItem{item}, bounds(around), mirrored(dot(cross(pose.column(0), pose.column(1)), pose.column(2)) < 0)
{
    // The functions here read the material without a check, so each queued item has to have one.
    if (!material)
        material = Material::plain().get();
}

// Items have to pass this before they are queued: painting uses the mesh and the surface index
// unchecked. A see-through item also needs some opacity left once tint and material are
// multiplied.
bool QueuedItem::shows() const
{
    return mesh && surface >= 0 && surface < countOf(mesh->surfaces) &&
           !mesh->surfaces[static_cast<std::size_t>(surface)].indices.empty() &&
           (!material->isSeeThrough() || tint.a * material->color().a > 0);
}

ItemPainter::ItemPainter(Device& shared) : device(shared), shading(shared)
{
    glBindVertexArray(layout);
    for (GLuint attribute = 0; attribute < vertexAttributes + instanceAttributes; ++attribute) {
        // These switches stay with the vertex array, while the pointers are set for each draw by
        // bindVertices(). A divisor of 1 moves an attribute on once per instance instead of once
        // per vertex.
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute < vertexAttributes ? 0 : 1);
    }
    // Takes effect only where setRasterState() switches the offset on, for sheets in the shadow
    // pass.
    glPolygonOffset(2, 4);
}

void ItemPainter::group(ItemQueue& items)
{
    // Compared field by field from the top: first the group's lowest order, then which group came
    // first, then the item's own order, then its place in the queue. The last makes ties keep
    // their sequence.
    struct Place {
        float groupOrder;
        std::size_t groupIndex;
        float order;
        std::size_t index;

        auto operator<=>(const Place&) const = default;
    };

    // Addresses only tell groups apart and never decide the order, so every run draws the same picture.
    std::map<decltype(batchKey(items[0])), std::pair<float, std::size_t>> groups;
    for (const QueuedItem& item : items) {
        // The group count is taken before the insertion, so the first group gets 0, the next 1.
        // With A at order 5, B at 3 and A at 1, group A ends with lowest order 1, and the result
        // is A 1, A 5, B 3.
        float& lowest = groups.try_emplace(batchKey(item), item.order, groups.size()).first->second.first;
        lowest = std::min(lowest, item.order);
    }

    std::vector<Place> places;
    for (const QueuedItem& item : items) {
        const auto [groupOrder, groupIndex] = groups[batchKey(item)];
        places.push_back({groupOrder, groupIndex, item.order, places.size()});
    }
    std::sort(places.begin(), places.end());

    ItemQueue sorted;
    sorted.reserve(items.size());
    for (const Place& place : places)
        sorted.push_back(items[place.index]);
    items = std::move(sorted);
}

void ItemPainter::sendPictures(std::span<const QueuedItem> items)
{
    // A page that opens may bring dozens of sprites to paint.
    std::vector<const Texture*> pictures;
    for (const QueuedItem& item : items)
        if (const Texture* picture = Shading::pictureOf(*item.material); picture && !picture->isRenderTarget())
            pictures.push_back(picture);
    // Items often share a picture; sorting puts equal addresses together so that unique() leaves
    // one of each and none is painted twice.
    std::ranges::sort(pictures);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    const auto start = std::chrono::steady_clock::now();
    Texture::paintAll(pictures);
    device.uploads.paintingMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const QueuedItem& item : items)
        shading.sendPicture(*item.material);
}

void ItemPainter::prepare(std::span<const QueuedItem> items, const Pass& pass)
{
    if (items.empty())
        return;
    bindTrialTarget(pass);
    for (const QueuedItem& item : items) {
        // The sun's map is drawn only with what casts a shadow.
        const bool drawnAsIs =
            pass.purpose != Pass::Purpose::shadow || (!item.material->isSeeThrough() && !item.material->onTop);
        // Stays empty when the item is not drawn as it is or the time for trials is up;
        // shading.prepare() is called all the same.
        std::function<void(const std::string&)> trial;
        if (drawnAsIs && device.mayTry())
            trial = [&](const std::string& switches) { drawTrial(item, pass, switches); };
        shading.prepare(*item.material, pass, item.bounds, trial);
        Uploads::MeshCopy& copy = device.uploads.of(*item.mesh);
        const auto surfaceIndex = static_cast<std::size_t>(item.surface);
        const std::vector<std::uint32_t>& indices = item.mesh->surfaces[surfaceIndex].indices;
        Uploads::MeshCopy::Surface& surface = copy.surfaces.at(surfaceIndex);
        // The same condition as in paintBatch(), without the batch size, which is not known yet.
        // Patches made here spare the first frame from making them.
        if (!surface.patches && countOf(indices) >= Patches::worthwhileTriangles * 3 && !item.material->isSeeThrough())
            surface.patches = std::make_unique<Patches>(item.mesh->vertices, indices);
    }
    // The last trial may have left a clip on, which would cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    bindTexture(TextureUnit::shadowMap, 0);
}

void ItemPainter::bindTrialTarget(const Pass& pass)
{
    // The sun's map has sides that are powers of two.
    const FrameBuffer& shadowMap = device.trialTarget(FrameBuffer::Layout::shadowDepth);
    if (pass.purpose == Pass::Purpose::shadow) {
        shadowMap.target().bind();
    } else {
        device.trialTarget(FrameBuffer::Layout::colorAndDepth).target().bind();
        bindTexture(TextureUnit::shadowMap, shadowMap.depth());
    }
    glBindVertexArray(layout);
    // All three corners are vertex 0, so the triangle has no area and colours no pixel, yet the
    // draw still goes through the program and state.
    constexpr std::array<std::uint32_t, 3> sameCorner{};
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, trialCorners, sameCorner, GL_STATIC_DRAW);
    // An unmoved, white instance: the three rows of the identity pose without a translation.
    const std::array<Instance, 1> still{{{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, Color::white}}};
    fillBuffer(GL_ARRAY_BUFFER, instanceBuffer, still, GL_STREAM_DRAW);
}

void ItemPainter::drawTrial(const QueuedItem& item, const Pass& pass, const std::string& switches)
{
    const Material& material = *item.material;
    const Sides sides = sidesOf(item, pass);
    const Texture* picture = Shading::pictureOf(material);
    // Whatever changes the program or the state set for a draw, and the picture it reads, goes
    // into the key. Two materials that agree in all of it need one trial between them.
    const std::string combination =
        fmt::format("{} {} {}{}{}{}{} {} {}", switches, static_cast<int>(pass.purpose), material.isSeeThrough(),
                    material.shader == Material::Shader::additive, material.onTop, isPageContent(item, pass),
                    item.clip.has_value(), static_cast<int>(sides), fmt::ptr(picture));
    // Time is checked before the key is stored, so a combination left out for lack of time does
    // not count as tried and can have its turn at a later load.
    if (!device.mayTry() || !tried.insert(combination).second)
        return;
    setRasterState(item, pass);
    bindVertices(device.uploads.of(*item.mesh).vertices, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, trialCorners);
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
}

void ItemPainter::paint(std::span<const QueuedItem> items, const Pass& pass)
{
    if (items.empty())
        return;
    glBindVertexArray(layout);
    // The instances go up once, in queue order, so an item's place in the queue is also its place
    // in the buffer. Batches of 3, 1 and 5 items start at instances 0, 3 and 4.
    uploadInstances(items, pass.view.position);
    for (std::size_t first = 0; first < items.size();) {
        const std::span<const QueuedItem> batch = leadingBatch(items.subspan(first));
        paintBatch(batch, first, pass);
        first += batch.size();
    }
    glDisable(GL_SCISSOR_TEST);
}

void ItemPainter::uploadInstances(std::span<const QueuedItem> items, Vec3 eye)
{
    instances.clear();
    for (const QueuedItem& item : items) {
        const float* m = item.pose.m;
        // The pose is stored by columns, so each row picks every fourth number. Positions are
        // taken relative to the eye, which keeps them small near it: 5000 seen from 4990 is sent
        // as 10, with more of a float's precision left for detail.
        instances.push_back(
            {{{m[0], m[4], m[8], m[12] - eye.x}, {m[1], m[5], m[9], m[13] - eye.y}, {m[2], m[6], m[10], m[14] - eye.z}},
             item.tint * Shading::colorOf(*item.material)});
    }
    fillBuffer(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
}

void ItemPainter::paintBatch(std::span<const QueuedItem> batch, std::size_t firstInstance, const Pass& pass)
{
    const QueuedItem& item = batch.front();
    const auto surfaceIndex = static_cast<std::size_t>(item.surface);
    const std::vector<std::uint32_t>& indices = item.mesh->surfaces[surfaceIndex].indices;
    Uploads::MeshCopy& copy = device.uploads.of(*item.mesh);
    Uploads::MeshCopy::Surface& surface = copy.surfaces.at(surfaceIndex);

    // The bounds the items were queued with choose the lamps, while the fog test below uses the
    // mesh's own bounds under each pose.
    Bounds bounds;
    for (const QueuedItem& instance : batch)
        bounds.add(instance.bounds);

    const int corners = countOf(indices);
    runs.clear();
    if (batch.size() == 1 && corners >= Patches::worthwhileTriangles * 3 && !item.material->isSeeThrough()) {
        if (!surface.patches)
            surface.patches = std::make_unique<Patches>(item.mesh->vertices, indices);
        // Fills selection with the corners to draw and pieces with the stretches they form. An
        // item on top is drawn without a depth test, so nothing in front may rule its patches out.
        surface.patches->select(item.pose, pass.view, item.material->onTop ? nullptr : pass.occlusion,
                                sidesOf(item, pass), selection, pieces);
        if (selection.empty())
            return;
        // Patches were built from the mesh's own indices, while the buffer drawn from is the
        // copy's; welded translates one numbering into the other.
        if (!copy.welded.empty())
            for (std::uint32_t& index : selection)
                index = copy.welded[index];
        groupByLamps(pass, Shading::takesLamps(*item.material));
        formRuns(pass, item);
        // Sent last, because groupByLamps() may put the selection in another order, and the runs
        // hold offsets into that final order.
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, selectionBuffer, selection, GL_STREAM_DRAW);
    } else {
        // The whole surface is one run from the mesh's index buffer, with the lamps that reach any
        // part of the batch. Its atEdge of 0 leaves it in one call.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
        Bounds drawn;
        for (const QueuedItem& instance : batch)
            drawn.add(item.mesh->bounds().transformed(instance.pose));
        runs.push_back({surface.start, corners, pass.lamps.reaching(bounds), 0,
                        Shading::fogReaches(*item.material, *item.mesh, drawn, pass)});
    }

    for (const Run& run : runs) {
        shading.apply(*item.material, pass, bounds, run.lamps, run.fogged);
        setRasterState(item, pass);
        bindVertices(copy.vertices, firstInstance);
        // A call that holds one triangle to be clipped takes the slow way with all of its others, so those that lie
        // wholly in the picture are sent by themselves. The order of the triangles stays the same.
        const int split = run.atEdge > 0 && run.atEdge < run.corners ? run.atEdge : 0;
        // With 300 corners of which the first 90 are at the edge, this draws 0 to 90 and then 90
        // to 300. When none or all are at the edge, split is 0 and the empty first part is
        // skipped.
        for (const auto& [offset, corners] : {std::pair{0, split}, std::pair{split, run.corners - split}}) {
            if (corners == 0)
                continue;
            glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT,
                                    atByte(run.start + static_cast<std::size_t>(offset) * sizeof(std::uint32_t)),
                                    countOf(batch));
            device.count(corners / 3 * countOf(batch));
        }
    }
}

// A lamp adds nothing beyond its range, at the cost of one that reaches. The patches of a large mesh that different
// lamps reach are drawn apart, each with its own, in the order of the first of them. Those of a set that would draw few
// of the triangles are drawn together, with all of their lamps, which keeps down the calls.
void ItemPainter::groupByLamps(const Pass& pass, bool takesLamps)
{
    struct Set {
        unsigned lamps;
        std::size_t corners = 0;
    };
    std::vector<Set> sets;
    std::vector<std::size_t> setOf;
    // A piece stores only where it ends in the selection; it begins where the one before ended, so
    // begin has to move along with i.
    for (std::size_t i = 0, begin = 0; i < pieces.size(); begin = pieces[i].end, ++i) {
        // A material that takes no lamps gets 0 for each piece, which gives a single set and keeps
        // the selection as it is.
        const unsigned lamps = takesLamps ? pass.lamps.reaching(pieces[i].bounds) : 0;
        auto set = std::ranges::find(sets, lamps, &Set::lamps);
        if (set == sets.end())
            set = sets.insert(sets.end(), {lamps});
        set->corners += pieces[i].end - begin;
        setOf.push_back(static_cast<std::size_t>(set - sets.begin()));
    }
    // Of 900 corners, say 600 have lamp 1, 200 lamp 2 and 100 lamp 4. 600 * 3 is not below 900, so
    // that set stays; the others are, and share lamps 2 | 4 = 6. Two kinds are left instead of
    // three.
    unsigned together = 0;
    for (const Set& set : sets)
        if (set.corners * fewestLitShare < selection.size())
            together |= set.lamps;

    std::vector<unsigned> lampsOf;
    std::vector<unsigned> kinds;
    for (const std::size_t set : setOf) {
        const bool few = sets[set].corners * fewestLitShare < selection.size();
        lampsOf.push_back(few ? together : sets[set].lamps);
        if (std::ranges::find(kinds, lampsOf.back()) == kinds.end())
            kinds.push_back(lampsOf.back());
    }

    sent.clear();
    // With a single kind nothing has to move, so the pieces keep their ends and the selection its
    // order.
    if (kinds.size() == 1) {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            sent.push_back({i, pieces[i].end, lampsOf[i]});
        return;
    }
    grouped.clear();
    for (const unsigned lamps : kinds)
        for (std::size_t i = 0, begin = 0; i < pieces.size(); begin = pieces[i].end, ++i)
            if (lampsOf[i] == lamps) {
                grouped.insert(grouped.end(), selection.begin() + static_cast<std::ptrdiff_t>(begin),
                               selection.begin() + static_cast<std::ptrdiff_t>(pieces[i].end));
                // The end now counts in the regrouped list, while the index still points into
                // pieces, where formRuns() finds the bounds and the edge mark.
                sent.push_back({i, grouped.size(), lamps});
            }
    // Swapping instead of copying lets both lists keep their memory for the next batch.
    std::swap(selection, grouped);
}

// The pieces nearer than the fog are drawn without it. A run goes on while its lamps and its fog stay the same, so
// that the triangles keep their order: a pixel where two are equally near shows the one drawn first.
void ItemPainter::formRuns(const Pass& pass, const QueuedItem& item)
{
    runs.clear();
    std::size_t begin = 0;
    // The ends follow the order of the selection as it is sent, so neighbouring entries are
    // neighbours in the index buffer and a run can cover several of them.
    for (const auto& [piece, end, lamps] : sent) {
        const bool fogged = Shading::fogReaches(*item.material, *item.mesh, pieces[piece].bounds, pass);
        if (runs.empty() || runs.back().lamps != lamps || runs.back().fogged != fogged)
            runs.push_back({begin * sizeof(std::uint32_t), 0, lamps, 0, fogged});
        Run& run = runs.back();
        run.corners += static_cast<int>(end - begin);
        // atEdge counts the edge corners at the start of a run and grows only while no other piece
        // has come between. Pieces of 30 and 60 at the edge, 90 inside and 30 at the edge give 90;
        // the last 30 stay with the rest.
        if (pieces[piece].atEdge && run.atEdge == run.corners - static_cast<int>(end - begin))
            run.atEdge = run.corners;
        begin = end;
    }
}

void ItemPainter::bindVertices(GLuint vertices, std::size_t firstInstance)
{
    // Each pointer call records the buffer bound at that moment, so the mesh's buffer is bound for
    // the first four attributes and the instance buffer for the others.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), atByte(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), atByte(offsetof(Vertex, normal)));
    // Normalised, so that a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), atByte(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), atByte(offsetof(Vertex, uv)));

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Starting the pointers at the batch's first instance lets the draw call count its instances
    // from 0. Each attribute is four floats, the size of a Color, so the four lie one after
    // another in an Instance.
    for (GLuint i = 0; i < instanceAttributes; ++i)
        glVertexAttribPointer(vertexAttributes + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              atByte(firstInstance * sizeof(Instance) + i * sizeof(Color)));
}

} // namespace engine
