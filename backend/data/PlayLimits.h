#pragma once

#include <array>
#include <vector>

#include "backend/data/JsonFields.h"

namespace Backend {

/// What the game's own rules let a run do, in gameplay pixels and seconds. `slinkwell-stages limits` derives them from
/// the game's settings and stage templates into "play-limits.json", and a test keeps that file true to them, so the
/// game and the server play by one set of numbers.
struct PlayLimits {
    /// Reads the packaged "play-limits.json". Throws `std::runtime_error` when it is missing or incomplete.
    static PlayLimits Load();

    struct Endless {
        /// The widest that the arena grows.
        float arenaRadius = 0;
        /// Of the circle that the head runs on; a turn is logged at its centre.
        float turnRadius = 0;
        /// Pixels a second at the most.
        float topSpeed = 0;
        /// How far from a food's middle the head eats it.
        float reach = 0;
        /// The least time between two foods or items being placed.
        float spawnSpacing = 0;
        int mostPointsPerFood = 0;
        BACKEND_FIELDS(arenaRadius, turnRadius, topSpeed, reach, spawnSpacing, mostPointsPerFood)
    };

    struct Snake {
        float turnRadius = 0;
        float topSpeed = 0;
        BACKEND_FIELDS(turnRadius, topSpeed)
    };

    /// Where a stage's food or item can be taken.
    struct Pickup {
        /// Where it lies, or the middle of the ring on which it turns.
        std::array<float, 2> at{};
        /// The radius of that ring; 0 for a pickup that stands still.
        float orbit = 0;
        /// How far from its middle the head can be when it takes it.
        float reach = 0;
        /// A food's, once big food is taken: 0 on a stage without it.
        float bigReach = 0;
        /// A food's, once the magnet is taken: 0 on a stage without one.
        float pullReach = 0;
        BACKEND_FIELDS(at, orbit, reach, bigReach, pullReach)
    };

    /// Where the snake circles after a continue, once its head has come within `reach`.
    struct Checkpoint {
        std::array<float, 2> at{};
        float reach = 0;
        BACKEND_FIELDS(at, reach)
    };

    struct Stage {
        int food = 0;
        /// No run clears it sooner: the head must at least reach the food farthest from its start.
        float shortestClear = 0;
        /// Left, bottom, right and top of the floors.
        std::array<float, 4> extent{};
        /// As many as `food`.
        std::vector<Pickup> foods;
        /// Besides the start.
        std::vector<Checkpoint> checkpoints;
        std::vector<Pickup> magnets;
        std::vector<Pickup> bigFoods;
        BACKEND_FIELDS(food, shortestClear, extent, foods, checkpoints, magnets, bigFoods)
    };

    Endless endless;
    Snake stageSnake;
    /// Stage 1 first.
    std::vector<Stage> stages;

    /// Null for a stage that is not listed.
    const Stage* StageOf(int stage) const;

    BACKEND_FIELDS(endless, stageSnake, stages)
};

} // namespace Backend
