#pragma once

#include <cmath>
#include <functional>

#include "platform/scene/FrameLoop.h"

/// Runs the frame loop on a stepped clock.
namespace Frames {

inline constexpr double FRAME = 1.0 / 60;

inline void Run(int count = 1, double frameTime = FRAME) {
    for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(frameTime);
}

inline void RunFor(double seconds, double frameTime = FRAME) {
    Run(int(std::lround(seconds / frameTime)), frameTime);
}

/// Answers false when the condition did not come true within that much game time.
inline bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60) {
    for (double elapsed = 0; elapsed < limitSeconds && !condition(); elapsed += FRAME) Run();
    return condition();
}

} // namespace Frames
