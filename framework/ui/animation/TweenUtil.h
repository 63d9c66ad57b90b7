#pragma once

#include "platform/motion/Tween.h"

namespace Tavrin::TweenUtil {

/// Runs on real time: on game time, a scale on its way to 0 would never arrive.
Engine::Tween TimeScaleTo(float timeScale, float duration);

/// Calls back after that much real time, unless killed, as all tweens are at a change of scene. The two are the same.
Engine::Tween DelayedCall(float delay, Engine::Action callback);
Engine::Tween DelayCall(float delay, Engine::Action callback);

/// Between the library's eases and the framework's index: 0 is linear, and 1 to 30 are the curves in their order.
/// Anything else becomes linear.
int ConvertEaseType(Engine::Ease ease);
Engine::Ease ConvertEaseType(int index);

} // namespace Tavrin::TweenUtil
