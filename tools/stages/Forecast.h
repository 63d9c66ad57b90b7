#pragma once

#include <vector>

#include "game/play/stage/pieces/DistanceGrid.h"
#include "platform/base/Object.h"

class Rehearsal;
namespace Engine {
class Collider;
}

/// A line with a thickness. Every collider is taken as a few of these.
struct Capsule {
    Engine::Vec2 from, to;
    float radius = 0;

    float DistanceTo(Engine::Vec2 point) const;
    bool operator==(const Capsule&) const = default;
};

/// A pickup or a trigger: something that a route goes to touch.
struct Goal {
    enum class Kind { Food, Item, CheckPoint, Trigger };

    Kind kind;
    Engine::Ref<Engine::Collider> collider;
    /// Where it was when the stage began.
    Engine::Vec2 place;

    /// In the order in which the stage lists them, which is the order in which they are meant to be touched.
    static std::vector<Goal> AllOf(const Rehearsal& rehearsal);
};

/// What a stage will do from now on if the snake touches nothing, found by letting it run.
struct Forecast {
    static constexpr int FRAMES_A_MOMENT = 3;

    struct Moment {
        /// What is lethal now but not always.
        std::vector<Capsule> hazards;
        /// By goal; empty while it cannot be touched.
        std::vector<std::vector<Capsule>> goals;
    };

    /// The distance to what is lethal throughout. Whatever moves at random counts as being everywhere it might be.
    DistanceGrid clearance;
    /// The first is `FRAMES_A_MOMENT` frames from now.
    std::vector<Moment> moments;

    /// Runs the rehearsal on for so long.
    Forecast(Rehearsal& rehearsal, const std::vector<Goal>& goals, double seconds);

    /// For each lattice point, how far it is from `place` for a head that keeps `margin` from what is always lethal.
    /// Going through that costs `penalty` times as much, and beyond `limit` every distance is `limit`.
    DistanceGrid TravelDistances(Engine::Vec2 place, float margin, float penalty, float limit) const;
};
