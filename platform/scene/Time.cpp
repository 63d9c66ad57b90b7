/*
 * Holds one set of clock values that BeginFrame moves on and the getters merely read, so that all
 * callers see the same time until the next frame begins.
 */
#include "platform/scene/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
} clocks;

} // namespace

float delta() {
    return clocks.inPhysicsStep ? PHYSICS_STEP : clocks.delta;
}

float unscaledDelta() {
    return clocks.unscaledDelta;
}

double now() {
    return clocks.now;
}

double realNow() {
    return clocks.realNow;
}

int64_t frameCount() {
    return clocks.frameCount;
}

float scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    clocks.scale = std::max(scale, 0.f);
}

void BeginFrame(double realSeconds) {
    // With a scale of 0.5, a frame of 1 s gives an unscaledDelta of 1/3 and moves now by 1/6,
    // while realNow still gains the full second.
    clocks.unscaledDelta = std::min(float(realSeconds), LONGEST_FRAME);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;
    clocks.realNow += realSeconds;
    ++clocks.frameCount;
}

void SetInPhysicsStep(bool inside) {
    clocks.inPhysicsStep = inside;
}

} // namespace Engine::Time
