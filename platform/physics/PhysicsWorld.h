#pragma once

#include <memory>
#include <vector>

#include "platform/physics/ContactTracker.h"

class b2Body;
class b2World;

namespace Engine {

class RigidBody;

/// Mirrors the enabled colliders and bodies into Box2D at every physics step, and brings the results back.
/// It is the engine's own: other code uses the components and `Physics`.
class PhysicsWorld {
public:
    static PhysicsWorld& instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// In the order in which they were enabled.
    const std::vector<Collider*>& colliders() const { return enabledColliders; }

private:
    struct MirroredCollider;
    struct MirroredBody;
    class Referee;

    PhysicsWorld();
    void Step();
    void Mirror(MirroredBody& mirrored);
    void Mirror(MirroredCollider& mirrored);
    void Detach(MirroredCollider& mirrored);
    void BringBack(const MirroredBody& mirrored);
    void NoteContacts();
    /// Box2D's order of work depends on its past, so every scene gets a world that has none.
    void DropWorldIfEmpty();

    std::unique_ptr<b2World> world;
    std::vector<Collider*> enabledColliders;
    std::vector<std::unique_ptr<MirroredCollider>> mirroredColliders;
    std::vector<MirroredBody> mirroredBodies;
    ContactTracker contacts;
    uint64_t nextSerial = 0;
};

} // namespace Engine
