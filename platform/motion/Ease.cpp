/*
 * Works out eased progress from one "in" curve per family, and gets the "out" and "in-out" shapes
 * by mirroring it. `Eased` settles both ends first, so the curves see only values between 0 and 1.
 */
#include "platform/motion/Ease.h"

#include <cmath>

#include "platform/base/Math.h"

namespace Engine {
namespace {

float BounceToRest(float t) {
    constexpr float STIFFNESS = 7.5625f, SPAN = 2.75f;
    const auto arc = [&](float middle, float top) {
        return STIFFNESS * (t - middle / SPAN) * (t - middle / SPAN) + top;
    };
    // The arcs meet at height 1: at t = 1 / 2.75 the first gives 7.5625 / 2.75² = 1.
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The family's first shape; the other two are mirror images of it.
float EasedIn(Ease family, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f);
        case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        default: return 1 - BounceToRest(1 - t);
    }
}

} // namespace

float Eased(Ease ease, float t) {
    // Some curves miss their ends, such as `InExpo`, which is 2^-10 at 0.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return t;

    // `OutQuad` is 4 places after `InSine`: 4 % 3 = 1, so its family is `InQuad`, and t = 0.25
    // gives 1 - 0.75² = 0.4375.
    const int shape = (int(ease) - int(Ease::InSine)) % 3;
    const Ease family = Ease(int(ease) - shape);
    if (shape == 0) return EasedIn(family, t);
    if (shape == 1) return 1 - EasedIn(family, 1 - t);
    return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}

} // namespace Engine
