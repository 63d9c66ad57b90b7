#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PlayLog_generated.h"

namespace Backend {

/// A run's play log, as far as its form alone can be trusted: a sound buffer, each entry a table of its own, and the
/// events in time order. Whether a run could have done what it tells is for `CheckPlay` to judge.
struct PlayEvidence {
    using Type = Tavrin::PLOG::EventType;
    using enum Tavrin::PLOG::EventType;

    /// Times in hundredths of a second; positions in hundredths of a pixel, but those of spawns in pixels.
    struct Event {
        Type type;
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
