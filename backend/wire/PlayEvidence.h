#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Backend {

/// What a run's play log bears out.
struct PlayEvidence {
    /// From the log's web-safe Base64. Throws `Refusal` unless it is a sound play log.
    explicit PlayEvidence(const std::string& text);

    std::string bytes;
    int food = 0;
    /// Milliseconds of play, to the nearest ten; none when the log shows no clear.
    std::optional<int64_t> clearTime;
};

} // namespace Backend
