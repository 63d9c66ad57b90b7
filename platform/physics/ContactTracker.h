#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/physics/Collider.h"

namespace Engine {

/// Turns "who touches whom in this step" into begin and end notices. It works on colliders and not on Box2D's
/// fixtures, so a collider of many pieces, or one rebuilt for a new scale, still has one contact.
class ContactTracker {
public:
    /// A collider, and the number that it drew when it was last enabled.
    struct Party {
        Collider* collider;
        uint64_t serial;
    };

    /// Notes that two pieces touch. The normal points from `a` to `b`.
    void Note(Party a, Party b, Vec2 point, Vec2 normal);
    /// Tells the handlers what changed since the last call.
    void Deliver();

private:
    struct Face {
        Vec2 point;
        Vec2 normal;
    };
    struct Contact {
        Ref<Collider> first, second;
        bool trigger = false;
        std::vector<Face> faces;

        bool HasFace(Vec2 normal) const;
    };
    using Contacts = std::map<std::pair<uint64_t, uint64_t>, Contact>;

    static void Begin(const Contact& contact, const Face& face);
    static void End(const Contact& contact);

    Contacts before, now;
};

} // namespace Engine
