#pragma once

#include <algorithm>

#include "platform/assets/Fields.h"

namespace Tavrin {

/// How long a bound widget takes to animate a change of its value. The fields are authored on the widget itself.
struct ChangePace {
    void Describe(Engine::Fields& fields) {
        ENGINE_FIELDS(fields, duration, amountPerDuration, durationMin, durationMax);
    }

    float DurationOf(float distance) const {
        float seconds = duration * (amountPerDuration > 0 ? distance / amountPerDuration : 1);
        if (durationMin > 0) seconds = std::max(seconds, durationMin);
        return durationMax > 0 ? std::min(seconds, durationMax) : seconds;
    }

    float duration = 1;
    /// The distance that takes `duration`. With zero, every change does.
    float amountPerDuration = 0;
    /// Zero for no limit.
    float durationMin = 0.3f;
    float durationMax = 2.1f;
};

} // namespace Tavrin
