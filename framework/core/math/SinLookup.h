#pragma once

/// Sines read from a table of hundredths of a degree, cut to six decimals. Angles below -720 degrees, and NaN, throw
/// `std::out_of_range`.
namespace Tavrin::SinLookup {

float Sin(float deg);
float Cos(float deg);
/// Infinite at 90 and 270 degrees.
float Tan(float deg);

float SinWithRadian(float radian);
float CosWithRadian(float radian);
float TanWithRadian(float radian);

} // namespace Tavrin::SinLookup
