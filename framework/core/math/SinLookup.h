#pragma once

#include <array>

/// Sines read from a table of hundredths of a degree, cut to six decimals. Angles below -720 degrees, and NaN, throw
/// `std::out_of_range`.
namespace Tavrin::SinLookup {

/// Entry k is the sine of k hundredths of a degree, cut to six decimals, for the first quadrant.
extern const std::array<float, 9001> SIN90;

float Sin(float deg);
float Cos(float deg);
/// Infinite at 90 and 270 degrees.
float Tan(float deg);

float SinWithRadian(float radian);
float CosWithRadian(float radian);
float TanWithRadian(float radian);

} // namespace Tavrin::SinLookup
