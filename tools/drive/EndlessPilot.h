#pragma once

#include <optional>
#include <vector>

#include "platform/base/Math.h"

class GameMain;

/// Steers the endless snake. Every few pixels it tries each way of tapping or not over the next stretch, and follows
/// the one that stays alive and gets nearest to a food soonest.
class EndlessPilot {
public:
    /// Call it once before each frame.
    bool ShouldTap(const GameMain& run);
    /// From now on it makes for the wall.
    void GiveUp() { reckless = true; }

private:
    /// The head, on its circle.
    struct Pose {
        Engine::Vec2 center, head;
        float sense;
    };
    struct Hazard {
        Engine::Vec2 at;
        float reach;
        /// An obstacle that is still appearing is only to be got out of.
        bool fatal = true;
        /// It counts between these distances travelled: the neck cannot be bitten, and the tail moves on.
        float from = 0, until = 1e9f;
    };

    void Survey(const GameMain& run);
    /// Of the best plan that starts with this choice. `nearest` is how well the way here has done.
    float Cost(Pose pose, bool tap, int depth, float nearest) const;
    /// The pixels between the head and the nearest thing that kills.
    float Clearance(Engine::Vec2 head, float travelled) const;

    std::optional<Engine::Vec2> lastDecision;
    std::vector<Hazard> hazards;
    std::vector<Engine::Vec2> goals;
    float wall = 0;
    bool reckless = false;
};
