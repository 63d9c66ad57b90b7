#pragma once

#include <span>

/// Descriptive statistics, summed in index order in single precision.
namespace Tavrin::Statistics {

/// NaN for no values.
float Mean(std::span<const float> values);
/// The middle value, or the lower of the two middle ones. Throws `std::out_of_range` for no values.
float Median(std::span<const float> values);

/// The sample variance; NaN for one value.
float Variance(std::span<const float> values, float mean);
float Variance(std::span<const float> values);

float StdDev(float variance);
float StdDev(std::span<const float> values);
float StdDev(std::span<const float> values, float mean);

/// The value below which a share `p` of a normal distribution lies. Throws `std::invalid_argument` for a `p` outside
/// [0, 1] and for a negative `sigma`.
float NormsInv(float p, float mu, float sigma);

} // namespace Tavrin::Statistics
