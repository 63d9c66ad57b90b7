#pragma once

#include <vector>

#include "framework/core/collections/ListWrapper.h"
#include "platform/physics/Colliders.h"

namespace Tavrin {

/// What an authoring tool needs to simplify a polygon collider: its first outlines, and how far it may stray from them.
/// It does nothing in the game.
class PolygonColliderOptimizer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, coll, paths, tolerance); }

    Engine::Ref<Engine::PolygonCollider> coll;
    std::vector<Vector2List> paths;
    double tolerance = 0;
};

} // namespace Tavrin
