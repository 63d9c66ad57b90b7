#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace Backend {

/// Where the seeds of runs come from. A seed decides a run's layout, so a player who sees one must learn nothing of the
/// next: each is drawn from the system's secure source. Given a seed of its own, the sequence repeats instead, for
/// journeys and tests. Not safe on several threads; the server calls it inside its lock.
class RunSeeds {
public:
    explicit RunSeeds(std::optional<uint64_t> repeatFrom);

    uint64_t operator()();

private:
    std::optional<std::mt19937_64> repeatable;
};

} // namespace Backend
