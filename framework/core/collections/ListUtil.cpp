/*
 * Builds integer lists and spiral point lists by plain arithmetic, widened to 64 bits where an int
 * could overflow.
 */
#include "framework/core/collections/ListUtil.h"

#include <cstdint>
#include <set>

namespace Tavrin::ListUtil {

std::vector<int> SplitValues(int length, int value) {
    if (length == 0) return {};
    std::vector<int> parts = PopulateArray(length, 0);
    // Brings the remainder into [0, length), so negative values split too: -7 over 3 gives
    // remainder 2 and base -3, hence -2, -2, -3.
    const int remainder = int((int64_t(value % length) + length) % length);
    const int base = int((int64_t(value) - remainder) / length);
    for (int i = 0; i < length; ++i) parts[i] = base + (i < remainder);
    return parts;
}

std::vector<int> NumericArray(int length, int start, int step, const std::optional<std::vector<int>>& except) {
    std::vector<int> values = PopulateArray(length, 0);
    for (int i = 0; i < length; ++i) values[i] = int(start + int64_t(step) * i);
    if (!except) return values;

    // Seeding the set with the exclusions lets one failed insert catch both an excluded value and
    // a repeat.
    std::set<int> seen(except->begin(), except->end());
    std::vector<int> kept;
    for (int value : values)
        if (seen.insert(value).second) kept.push_back(value);
    return kept;
}

std::vector<Engine::Vec2i> CreateSpiralPoints(int w, int h) {
    std::vector<Engine::Vec2i> points;
    Engine::Vec2i p(0, 0), step(0, -1);
    const int64_t side = std::max({w, h, 0});
    for (int64_t i = 0; i < side * side; ++i, p += step) {
        // The walk covers the square of the longer side, and only points inside the rectangle are
        // kept.
        if (-w < 2 * p.x && 2 * p.x <= w && -h < 2 * p.y && 2 * p.y <= h) points.push_back(p);
        const bool corner = p.x == p.y || (p.x < 0 && p.x == -p.y) || (p.x > 0 && p.x == 1 - p.y);
        if (corner) step = {-step.y, step.x};
    }
    return points;
}

} // namespace Tavrin::ListUtil
