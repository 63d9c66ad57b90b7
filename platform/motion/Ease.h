#pragma once

#include "platform/base/Enum.h"

namespace Engine {

/// The shapes of a change over time. From `InSine` on they come in families of three, and the numbers are relied on.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,          InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,       InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,       InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,          InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,          InBounce, OutBounce, InOutBounce,
    /// Stays at the start until the very end.
    Step,
};
// clang-format on
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce, Step)

/// How much of the change is done at time `t`: exactly 0 up to t = 0, and exactly 1 from t = 1.
float Eased(Ease ease, float t);

} // namespace Engine
