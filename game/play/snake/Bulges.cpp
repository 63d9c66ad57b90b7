/*
 * Turns a queue of travelling places into a scale for each slot, counted from the head. Each call
 * to Advance starts from the minimum, raises the places in range and then moves them on, so it
 * must run once per step.
 */
#include "game/play/snake/Bulges.h"

#include "game/model/GameSettings.h"
#include "platform/base/Math.h"

void Bulges::Start() {
    queue.push_back(GameSettings::instance().snakeBodyScaleStartIndex);
}

const std::vector<float>& Bulges::Advance(int segmentCount) {
    const GameSettings& settings = GameSettings::instance();
    const int total = segmentCount + settings.snakeBodyScaleOverSize;
    scales.assign(total, settings.snakeBodyScaleMin);
    for (int& place : queue) {
        if (place >= 0 && place < total) Raise(place);
        place += place < 0 ? 1 : settings.snakeBodyScaleStep;
    }
    if (!empty() && queue.back() >= total) queue.pop_back();
    return scales;
}

void Bulges::Raise(int slot) {
    const GameSettings& settings = GameSettings::instance();
    const float least = settings.snakeBodyScaleMin;
    const float shrunk = Engine::InverseLerp(0, float(settings.snakeBodyScaleSizeLimit), float(slot));
    scales[slot] = Engine::Lerp(settings.snakeBodyScaleMax, least, shrunk);
    for (int side : {-1, 1})
        for (int at = slot + side; at >= 0 && at < int(scales.size()); at += side) {
            // The spread stops at a neighbour that another bulge has already raised, and so does
            // not overwrite it.
            if (scales[at] > least || scales[at - side] <= least) break;
            scales[at] = std::max(least, scales[at - side] * settings.snakeBodyScaleFactor);
        }
}
