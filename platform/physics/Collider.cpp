/*
 * Keeps a shape's convex pieces in world space and enters the collider in the `PhysicsWorld` while
 * it is enabled. Queries and the physics step both read `pieces()`, which asks the subclass for
 * new ones only when needed.
 */
#include "platform/physics/Collider.h"

#include <limits>

#include "platform/assets/Fields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, isTrigger);
    fields.Add("offset", localOffset);
}

// A disabled body is passed over, and the search goes on to the ancestors.
RigidBody* Collider::body() const {
    for (const SceneObject* at = &object(); at; at = at->parent())
        if (auto* found = at->GetComponent<RigidBody>(); found && found->isActiveAndEnabled()) return found;
    return nullptr;
}

const std::vector<ConvexPiece>& Collider::pieces() const {
    // Rebuilds when the object's matrix has changed or `Reshape` has cleared `builtFor`.
    if (builtFor != object().localToWorld()) {
        builtFor = object().localToWorld();
        worldPieces.clear();
        const Vec2 lengths = axisLengths();
        // A flattened or non-finite transform leaves no pieces, so `BuildPieces` may divide by the
        // axis lengths.
        if (lengths.x > 0 && lengths.y > 0 && std::isfinite(glm::length(ToWorld({})))) BuildPieces(worldPieces);
    }
    return worldPieces;
}

float Collider::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const ConvexPiece& piece : pieces())
        nearest = std::min(nearest, piece.DistanceTo(ConvexPiece::Circle(point, 0)));
    return nearest;
}

void Collider::OnEnable() {
    PhysicsWorld::instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::instance().Remove(*this);
}

Vec2 Collider::ToWorld(Vec2 local) const {
    return Vec2(object().TransformPoint({local + localOffset, 0}));
}

Vec2 Collider::axisLengths() const {
    const Mat4& matrix = object().localToWorld();
    return {glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))};
}

} // namespace Engine
