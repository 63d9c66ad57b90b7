#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "backend/data/JsonFields.h"

namespace Backend {

/// What the game's own rules let a run do, in gameplay pixels and seconds. `slinkwell-stages limits` derives them from
/// the game's settings and stage templates into "play-limits.json", and a test keeps that file true to them, so the
/// game and the server play by one set of numbers.
struct PlayLimits {
    /// Reads the packaged "play-limits.json". Throws `std::runtime_error` when it is missing or incomplete.
    static PlayLimits Load();

    /// A value that eases from `first` towards `last` as the foods eaten mount up.
    struct Approach {
        float first = 0, last = 0;
        float rate = 0;
        float At(int food) const { return last + (first - last) * std::exp(-rate * float(food)); }
        BACKEND_FIELDS(first, last, rate)
    };

    /// The square cells on which the endless mode places its food, in gameplay pixels from the arena's middle.
    struct Grid {
        /// Of the square that the cells cover, centred on the middle.
        float size = 0;
        float cell = 0;
        /// A food lies within half of this of its cell's middle on either axis.
        float jitter = 0;
        /// The middle of a food's cell lies at least this far inside the wall.
        float inset = 0;
        /// A cell is taken by the head when its middle is nearer to the head than this.
        float headReach = 0;
        /// A food takes the cells whose middles are nearer to its cell's than this, and needs them all free.
        float foodReach = 0;
        /// The head is marked on the cells once in so many steps at the most.
        int stepsBetweenMarks = 0;
        BACKEND_FIELDS(size, cell, jitter, inset, headReach, foodReach, stepsBetweenMarks)
    };

    struct Endless {
        /// The widest that the arena grows.
        float arenaRadius = 0;
        /// The arena's zoom, by which its widest radius is divided; it eases as the snake eats.
        Approach arenaScale;
        /// How far inside the wall the head's middle stays.
        float wallGap = 0;
        /// Of the circle that the head runs on; a turn is logged at its centre.
        float turnRadius = 0;
        /// Pixels a second at the most.
        float topSpeed = 0;
        /// The head moves in steps along its circle, this long at the base speed, at most one a frame and one for each
        /// `stepTime` seconds, and a frame counts at most `longestFrame` seconds.
        float stepLength = 0;
        float stepTime = 0;
        float longestFrame = 0;
        /// By how much the steps are longer than at the base speed, as the snake eats.
        Approach speedFactor;
        /// Each speed item scales that by this, but never below the base speed.
        float speedItemScale = 0;
        /// How far from a food's middle the head eats it.
        float reach = 0;
        /// The least time between two foods or items being placed.
        float spawnSpacing = 0;
        Grid grid;
        int mostPointsPerFood = 0;

        /// Of the arena after so many foods, at the most.
        float ArenaRadiusAt(int food) const { return arenaRadius * arenaScale.last / arenaScale.At(food); }
        /// Of a step, after so many foods and speed items.
        float StepLengthAt(int food, int speedItems) const {
            return stepLength * std::max(1.f, std::pow(speedItemScale, float(speedItems)) * speedFactor.At(food));
        }

        BACKEND_FIELDS(arenaRadius, arenaScale, wallGap, turnRadius, topSpeed, stepLength, stepTime, longestFrame,
                       speedFactor, speedItemScale, reach, spawnSpacing, grid, mostPointsPerFood)
    };

    struct Snake {
        float turnRadius = 0;
        float topSpeed = 0;
        /// The farthest that the head goes from a place where the physics last saw it: taps are taken at the start of
        /// a frame, before its physics, and the head moves after it. That is a longest frame, the quicker frames after
        /// it that hold no physics step, and the step time that the snake had saved up, at top speed.
        float frameTravel = 0;
        BACKEND_FIELDS(turnRadius, topSpeed, frameTravel)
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
