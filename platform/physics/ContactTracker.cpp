/*
 * Collects the touching pairs of a step in `now` and compares them with those of the step before.
 * `Note` must have been called for every touching pair before `Deliver`, which sends the ends
 * first and then the begins. Pairs are keyed by serial, so a collider that is enabled anew starts
 * a new contact.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/ContactHandler.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace Engine {
namespace {

/// The cosine of 45 degrees: normals that are closer belong to one face.
constexpr float SAME_FACE = 0.7f;

template <class Notice>
void TellHandlersOf(Collider& collider, Notice notice) {
    const RigidBody* body = collider.body();
    collider.object().Notify<ContactHandler>(notice);
    // Skipped when the body sits on the collider's own object, which would otherwise be notified
    // twice.
    if (body && &body->object() != &collider.object()) body->object().Notify<ContactHandler>(notice);
}

} // namespace

bool ContactTracker::Contact::HasFace(Vec2 normal) const {
    // For a trigger the first face stands for all of them, so an overlap begins once.
    return std::ranges::any_of(faces,
                               [&](const Face& face) { return trigger || glm::dot(face.normal, normal) > SAME_FACE; });
}

void ContactTracker::Note(Party a, Party b, Vec2 point, Vec2 normal) {
    // The lower serial comes first, so both orders of a pair share one key.
    if (a.serial > b.serial) return Note(b, a, point, -normal);
    Contact& contact = now[{a.serial, b.serial}];
    contact.first = a.collider;
    contact.second = b.collider;
    contact.trigger = a.collider->isTrigger || b.collider->isTrigger;
    if (!contact.HasFace(normal)) contact.faces.push_back({point, normal});
}

void ContactTracker::Deliver() {
    const Contacts previous = std::exchange(before, std::exchange(now, {}));
    for (const auto& [key, contact] : previous)
        if (!before.contains(key)) End(contact);

    for (const auto& [key, contact] : before) {
        const auto old = previous.find(key);
        for (const Face& face : contact.faces) {
            // A face that merely turns is no news: going from one face to another stays silent,
            // while going from one to two announces the one that is new.
            const bool known = old != previous.end() &&
                               (contact.faces.size() <= old->second.faces.size() || old->second.HasFace(face.normal));
            if (!known) Begin(contact, face);
        }
    }
}

void ContactTracker::Begin(const Contact& contact, const Face& face) {
    Collider *first = contact.first.get(), *second = contact.second.get();
    if (!first || !second || !first->isActiveAndEnabled() || !second->isActiveAndEnabled()) return;
    const auto tell = [&](Collider& own, Collider& other, Vec2 normal) {
        TellHandlersOf(own, [&](ContactHandler& handler) {
            // An earlier handler may have destroyed the other collider.
            if (!other.alive()) return;
            contact.trigger ? handler.OnTriggerBegin(other) : handler.OnCollisionBegin({other, face.point, normal});
        });
    };
    // The stored normal points from first to second, and each side is told the one that points
    // toward itself.
    tell(*first, *second, -face.normal);
    tell(*second, *first, face.normal);
}

void ContactTracker::End(const Contact& contact) {
    for (const auto& [own, other] : {std::pair(contact.first, contact.second), {contact.second, contact.first}}) {
        // Unlike a begin, an end does not ask whether the colliders are still enabled, only
        // whether they exist.
        if (!own) continue;
        TellHandlersOf(*own, [&, &other = other](ContactHandler& handler) {
            if (other) contact.trigger ? handler.OnTriggerEnd(*other) : handler.OnCollisionEnd(*other);
        });
    }
}

} // namespace Engine
