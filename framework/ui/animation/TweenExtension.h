#pragma once

#include "platform/base/Color.h"
#include "platform/motion/Tween.h"

namespace Engine {
class ProgressBar;
class Widget;
} // namespace Engine

/// Tweens of values that the tween library does not know. Each ends with the thing that it changes.
namespace Tavrin::TweenExtension {

Engine::Tween ColorTo(Engine::Widget& widget, Engine::Color endValue, float duration);
Engine::Tween FadeTo(Engine::Widget& widget, float endValue, float duration);
Engine::Tween ProgressTo(Engine::ProgressBar& bar, float endValue, float duration);

/// Swings the object about a world pivot at an even pace. With `checkLast`, it is switched off and on at the end.
Engine::Tween RotateAroundTo(Engine::SceneObject& object, Engine::Vec3 pivot, Engine::Vec3 axis, float degree,
                             float duration, bool checkLast = true);

} // namespace Tavrin::TweenExtension
