#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace Engine {

/// A disc. Under an uneven scale it stays round and takes the larger factor.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius() const { return localRadius; }
    void SetRadius(float radius) { Reshape(localRadius, radius); }

private:
    void BuildPieces(std::vector<ConvexPiece>& pieces) const override;

    float localRadius = 0.5f;
};

/// A rectangle about its offset. `cornerRadius` rounds it within its size, up to a capsule.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 size() const { return localSize; }
    void SetSize(Vec2 size) { Reshape(localSize, size); }
    float cornerRadius() const { return rounding; }
    void SetCornerRadius(float radius) { Reshape(rounding, radius); }

private:
    void BuildPieces(std::vector<ConvexPiece>& pieces) const override;

    Vec2 localSize{1};
    float rounding = 0;
};

/// What the two colliders that are given by points share. `radius` thickens the outline.
class OutlineCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& points() const { return outline; }
    void SetPoints(std::vector<Vec2> points) { Reshape(outline, std::move(points)); }
    void SetRadius(float thickening) { Reshape(radius, thickening); }

protected:
    float worldRadius() const;

private:
    std::vector<Vec2> outline;
    float radius = 0;
};

/// A filled outline, convex or not, in either winding. It must not cross itself.
class PolygonCollider : public OutlineCollider {
    void BuildPieces(std::vector<ConvexPiece>& pieces) const override;
};

/// A line through its points, solid from both sides. Closed, it makes a hollow room.
class ChainCollider : public OutlineCollider {
public:
    void Describe(Fields& fields) override;

private:
    void BuildPieces(std::vector<ConvexPiece>& pieces) const override;

    bool closed = false;
};

} // namespace Engine
