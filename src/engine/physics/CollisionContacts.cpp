/*
 * Remembers which pairs of solid colliders touch and tells both sides when that begins, lasts and
 * ends. Contacts come from two sources: controllers add theirs through pressed as they move, and
 * the simulation's arrive together in report, which compares the pairs before and after.
 */
#include "engine/physics/CollisionContacts.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Callbacks.h"

namespace engine {

void CollisionContacts::pressed(const SolidContact& contact)
{
    const Proxy* other = world.find(contact.second);
    // The smaller id comes first in the key, so 7 and 3 are filed as (3, 7) whichever was the
    // mover. A known pair takes the new contact without a second entry call.
    if (other && other->body && touching.insert_or_assign(std::minmax(contact.first, contact.second), contact).second)
        tell(contact, Callbacks::collisionEnter);
}

// A controller keeps its skin between itself and a body, so the simulation does not see them touch.
bool CollisionContacts::isStillPressed(const SolidContact& contact) const
{
    const Proxy* first = world.find(contact.first);
    const Proxy* second = world.find(contact.second);
    if (!first || !second || !first->isController || first->shape.isEmpty())
        return false;
    Convex reach = first->shape.convex();
    // Reaches across the skin: the default of 0.04 widens the radius by 0.09.
    reach.radius += 2 * static_cast<const CharacterController&>(first->collider).skinWidth + 0.01f;
    return second->shape.overlaps(reach);
}

void CollisionContacts::report(const std::vector<SolidContact>& simulated)
{
    // Starts from nothing, so a pair lasts only if its controller is still close or the simulation
    // names it again.
    const std::map<Pair, SolidContact> before = std::exchange(touching, {});
    if (!before.empty())
        world.refresh();
    for (const auto& [pair, contact] : before)
        if (isStillPressed(contact))
            touching.emplace(pair, contact);
    for (const SolidContact& contact : simulated)
        touching.emplace(std::minmax(contact.first, contact.second), contact);

    // Handlers may move a controller and so add to the map through pressed; the loops run over a
    // copy.
    const std::map<Pair, SolidContact> now = touching;
    for (const auto& [pair, contact] : before)
        if (!now.contains(pair))
            tell(contact, Callbacks::collisionExit);
    for (const auto& [pair, contact] : now)
        tell(contact, before.contains(pair) ? Callbacks::collisionStay : Callbacks::collisionEnter);
}

// Each side is told on its collider's object and on that of its rigid body.
void CollisionContacts::tell(const SolidContact& contact, Callback callback) const
{
    const Proxy* first = world.find(contact.first);
    const Proxy* second = world.find(contact.second);
    if (!first || !second)
        return;

    struct Side {
        SceneObject& object;
        Ref<RigidBody> body;
        Collision collision;
    };
    // The normal and velocity are kept from the first one's side. If it runs at (3, 0, 0) into
    // something at rest, it is told (-3, 0, 0) and the other (3, 0, 0).
    const Side sides[] = {
        {first->object(), first->body, {second->collider, contact.point, contact.normal, -contact.velocity}},
        {second->object(), second->body, {first->collider, contact.point, -contact.normal, contact.velocity}}};
    for (const Side& side : sides) {
        Callbacks::toAll(side.object, callback, side.collision);
        // A body on the collider's own object has already been reached by the call above.
        if (side.body && &side.body->object() != &side.object)
            Callbacks::toAll(side.body->object(), callback, side.collision);
    }
}

} // namespace engine
