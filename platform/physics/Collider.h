#pragma once

#include <vector>

#include "platform/physics/ConvexPiece.h"
#include "platform/scene/Component.h"

namespace Engine {

class RigidBody;

/// A flat shape that takes part in contacts and casts while it is enabled. It follows its object's position, rotation
/// and scale, however they are changed. Two colliders meet only if at least one belongs to a `RigidBody`.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// A trigger reports overlaps and stops nothing.
    bool isTrigger = false;

    Vec2 offset() const { return localOffset; }
    void SetOffset(Vec2 offset) { Reshape(localOffset, offset); }

    /// The enabled body on this object or its nearest ancestor that has one; null for scenery.
    RigidBody* body() const;
    /// The shape as it now lies in the world.
    const std::vector<ConvexPiece>& pieces() const;
    /// From the point to the nearest part of the shape: 0 inside it, and infinite for a shape without extent.
    float DistanceTo(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds the shape's pieces, in world space.
    virtual void BuildPieces(std::vector<ConvexPiece>& pieces) const = 0;
    /// A point of the shape, with the offset added, in world space.
    Vec2 ToWorld(Vec2 local) const;
    /// The lengths of the object's x and y axes in the world.
    Vec2 axisLengths() const;

    template <class T>
    void Reshape(T& field, T value) {
        field = std::move(value);
        builtFor.reset();
    }

private:
    Vec2 localOffset;
    mutable std::vector<ConvexPiece> worldPieces;
    mutable std::optional<Mat4> builtFor;
};

} // namespace Engine
