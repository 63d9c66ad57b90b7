/*
 * Computes mean, median, variance and deviation of a span of floats, and the quantile of a normal
 * distribution. The overloads without a mean work it out first and hand it on, so they read the
 * values twice. NormsInv settles bad arguments, the two ends and a zero spread itself, and leaves
 * the rest to one of three rational functions chosen by the distance from the middle. The caller's
 * values are never reordered.
 */
#include "framework/core/math/Statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace Tavrin::Statistics {
namespace {

/// A quotient of two polynomials, their constant terms first.
struct RationalFunction {
    std::array<float, 8> numerator, denominator;

    float operator()(float x) const {
        const auto horner = [x](const auto& terms) {
            // Horner's rule, from the highest power down. Terms 1, 2, 3 at x = 2 run 3, 8, 17.
            return std::accumulate(terms.rbegin(), terms.rend(), 0.f, [x](float sum, float c) { return sum * x + c; });
        };
        return horner(numerator) / horner(denominator);
    }
};

// The three pieces of algorithm AS 241 (Wichura, 1988).
constexpr RationalFunction NORMAL_CENTRE{
    {3.3871328728f, 133.14166789f, 1971.5909503f, 13731.693766f, 45921.953932f, 67265.770927f, 33430.575584f,
     2509.0809287f},
    {1, 42.313330702f, 687.18700749f, 5394.1960214f, 21213.794302f, 39307.895800f, 28729.085736f, 5226.4952789f}};
constexpr RationalFunction NORMAL_NEAR_TAIL{{1.4234371107f, 4.6303378462f, 5.7694972215f, 3.6478483248f, 1.2704582525f,
                                             0.24178072518f, 0.022723844989f, 7.7454501428e-4f},
                                            {1, 2.0531916266f, 1.6763848302f, 0.68976733499f, 0.14810397643f,
                                             0.015198666564f, 5.4759380850e-4f, 1.0507500716e-9f}};
// Serves r above 5, which is a tail below about 1.4e-11. In single precision 1 - p cannot be that
// small without being 0, so only low values of p come here.
constexpr RationalFunction NORMAL_FAR_TAIL{{6.6579046435f, 5.4637849112f, 1.7848265399f, 0.29656057183f,
                                            0.026532189527f, 1.2426609474e-3f, 2.7115555687e-5f, 2.0103343993e-7f},
                                           {1, 0.59983220656f, 0.13692988092f, 0.014875361291f, 7.8686913115e-4f,
                                            1.8463183175e-5f, 1.4215117583e-7f, 2.0442631034e-15f}};

// Needs p strictly between 0 and 1, since the logarithm is infinite at the ends. For p = 0.975, q
// is 0.475 and outside the centre, the nearer tail is 0.025, r is about 1.92, and the near-tail
// function gives about 1.96. The sign of q then picks the side.
float StandardNormalQuantile(float p) {
    const float q = p - 0.5f;
    if (std::abs(q) <= 0.425f) return q * NORMAL_CENTRE(0.180625f - q * q);
    const float r = std::sqrt(-std::log(q > 0 ? 1 - p : p));
    return std::copysign(r <= 5 ? NORMAL_NEAR_TAIL(r - 1.6f) : NORMAL_FAR_TAIL(r - 5), q);
}

} // namespace

float Mean(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.f) / float(values.size());
}

float Median(std::span<const float> values) {
    if (values.empty()) throw std::out_of_range("No values have no median");
    std::vector<float> copy(values.begin(), values.end());
    // Four values give index 1 and five give index 2. nth_element puts the right value there
    // without sorting the rest.
    const auto middle = copy.begin() + (std::ssize(copy) - 1) / 2;
    std::ranges::nth_element(copy, middle);
    return *middle;
}

float Variance(std::span<const float> values, float mean) {
    float sum = 0;
    for (float value : values) sum += (mean - value) * (mean - value);
    return sum / float(std::ssize(values) - 1);
}

float Variance(std::span<const float> values) {
    return Variance(values, Mean(values));
}

float StdDev(float variance) {
    return std::sqrt(variance);
}

float StdDev(std::span<const float> values) {
    return StdDev(Variance(values));
}

float StdDev(std::span<const float> values, float mean) {
    return StdDev(Variance(values, mean));
}

float NormsInv(float p, float mu, float sigma) {
    if (p < 0 || p > 1) throw std::invalid_argument("The probality p must be bigger than 0 and smaller than 1");
    if (sigma < 0) throw std::invalid_argument("The standard deviation sigma must be positive");
    // Gives minus infinity for 0 and plus infinity for 1, whatever `mu` and `sigma` are, even for
    // a zero spread.
    if (p == 0 || p == 1) return std::copysign(std::numeric_limits<float>::infinity(), p - 0.5f);
    return sigma == 0 ? mu : mu + sigma * StandardNormalQuantile(p);
}

} // namespace Tavrin::Statistics
