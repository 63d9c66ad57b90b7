/*
 * Loads the packaged limits and lets them out only once they are complete, then looks up stages in
 * them by number.
 */
#include "backend/data/PlayLimits.h"

#include <algorithm>
#include <stdexcept>

#include "platform/assets/Assets.h"

namespace Backend {

PlayLimits PlayLimits::Load() {
    try {
        PlayLimits limits = Engine::Assets::ReadJson("play-limits.json").get<PlayLimits>();
        const Endless& endless = limits.endless;
        const Grid& grid = endless.grid;
        // A key that the JSON leaves out keeps its default of 0, so one minimum over these fields
        // finds any that is missing. Other fields, such as `wallGap` and `jitter`, may be 0 and
        // are not tested.
        if (std::min({endless.arenaRadius, endless.arenaScale.last, endless.turnRadius, endless.topSpeed,
                      endless.stepLength, endless.stepTime, endless.longestFrame, endless.speedFactor.first,
                      endless.speedItemScale, endless.reach, endless.spawnSpacing, grid.size, grid.cell,
                      limits.stageSnake.turnRadius, limits.stageSnake.topSpeed, limits.stageSnake.frameTravel}) <= 0 ||
            endless.mostPointsPerFood <= 0 || grid.stepsBetweenMarks <= 0 || limits.stages.empty())
            throw std::invalid_argument("a limit is missing");
        if (std::ranges::any_of(limits.stages,
                                [](const Stage& stage) { return int(stage.foods.size()) != stage.food; }))
            throw std::invalid_argument("a stage does not list each of its foods");
        return limits;
    } catch (const std::exception& error) {
        // Parse errors and unknown keys end up here too, so each message names the file.
        throw std::runtime_error(std::string("play-limits.json: ") + error.what());
    }
}

// The pointer leads into `stages`, so it lasts only as long as that list stays unchanged.
const PlayLimits::Stage* PlayLimits::StageOf(int stage) const {
    return stage >= 1 && stage <= int(stages.size()) ? &stages[stage - 1] : nullptr;
}

} // namespace Backend
