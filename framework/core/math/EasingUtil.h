#pragma once

#include "platform/base/Math.h"

/// Curves for animating a value over time.
namespace Tavrin::EasingUtil {

inline constexpr float PI_HALF = 1.5707964f;

/// The value at time `t` of a move that starts at `b`, changes by `c` and lasts `d`. Times outside the move
/// extrapolate. The Expo and Elastic curves miss an end by about a thousandth of the change.
using Equation = float(float t, float b, float c, float d);

Equation Linear;
Equation SineIn, SineOut, SineInOut, SineOutIn;
Equation QuadIn, QuadOut, QuadInOut, QuadOutIn;
Equation CubicIn, CubicOut, CubicInOut, CubicOutIn;
Equation QuartIn, QuartOut, QuartInOut, QuartOutIn;
Equation QuintIn, QuintOut, QuintInOut, QuintOutIn;
Equation ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn;
Equation CircIn, CircOut, CircInOut, CircOutIn;
Equation BackIn, BackOut, BackInOut, BackOutIn;
Equation BounceIn, BounceOut, BounceInOut, BounceOutIn;
Equation ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn;
/// A fading shake of size `c` around 1, whatever `b` is.
Equation Punch;

/// The fraction of the way that a spring moves in `deltaTime` seconds, counted in whole milliseconds.
float SpringLerp(float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
Engine::Vec3 SpringLerp(Engine::Vec3 from, Engine::Vec3 to, float strength, float deltaTime);
Engine::Quat SpringLerp(Engine::Quat from, Engine::Quat to, float strength, float deltaTime);

/// Bézier curves from `p1` to `p2`, with one and with two control points.
Engine::Vec3 Bezier2(Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 c1, float t);
Engine::Vec3 Bezier3(Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 c1, Engine::Vec3 c2, float t);

} // namespace Tavrin::EasingUtil
