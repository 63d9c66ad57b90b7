#pragma once

#include <filesystem>
#include <vector>

class RunController;

/// A way through a stage: when to tap, in seconds of play at 60 frames a second. Kept in "routes/<template>.json".
struct Route {
    std::vector<double> taps;

    /// Throws `Engine::AssetError` when the stage has none.
    static Route OfStage(int stageId);
    void Save(const std::filesystem::path& file) const;
};

/// Follows a route through one run.
class RoutePilot {
public:
    explicit RoutePilot(Route toFollow) : route(std::move(toFollow)) {}

    /// Call it once before each frame.
    bool ShouldTap(const RunController& run);
    /// Instead, all the taps that have fallen due, as a player's on a slow machine come in one frame.
    int TapsDue(const RunController& run);

private:
    Route route;
    size_t next = 0;
    /// The run's own clock is single precision, and drifts too far to tell one frame from the next.
    double clock = 0;
    float lastElapsed = 0;
};
