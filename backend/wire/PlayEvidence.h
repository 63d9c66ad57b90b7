#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

/// A run's play log, as far as its form alone can be trusted: a sound buffer, each entry a table of its own, and the
/// events in time order. Whether a run could have done what it tells is for `CheckPlay` to judge.
struct PlayEvidence {
    // clang-format off
    enum Type : int16_t {
        TURN_LEFT = 1, TURN_RIGHT,
        HIT_FOOD = 11, HIT_SHIELD, HIT_SPEED, HIT_SCALE, HIT_MAGNET, HIT_SELF, HIT_WALL, HIT_OBSTACLE,
        SPAWN_FOOD = 21, SPAWN_SHIELD, SPAWN_SPEED, SPAWN_SCALE, SPAWN_MAGNET, SPAWN_OBSTACLE,
        DEAD = 31, CLEAR,
    };
    // clang-format on

    /// Times in hundredths of a second; positions in hundredths of a pixel, but those of spawns in pixels.
    struct Event {
        int type;
        int time, x, y;
    };

    /// From the log's web-safe Base64. Throws `Refusal` unless it is a sound play log.
    explicit PlayEvidence(const std::string& text);

    std::string bytes;
    std::vector<Event> events;
    int food = 0;
    /// Milliseconds of play, to the nearest ten; none when the log shows no clear.
    std::optional<int64_t> clearTime;
};

} // namespace Backend
