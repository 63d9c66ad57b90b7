#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/collections/ListExtension.h"
#include "framework/core/random/Draws.h"
#include "framework/core/random/IRandomNumberGenerator.h"
#include "platform/base/Math.h"

namespace Tavrin {

/// Turns the unit draws of a generator into ranges, choices and distributions. The arithmetic is single precision and
/// is part of what a seed stands for.
///
///     PRNG<IRandomNumberGenerator> rng(Xor128("seed"));
template <std::derived_from<IRandomNumberGenerator> T = IRandomNumberGenerator>
class PRNG {
public:
    static constexpr std::string_view AVAILABLE_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`~!@#$%^&*()-_=+|[]{};:',./<>?";
    static constexpr std::string_view AVAILABLE_ALPHA_CHARS = AVAILABLE_CHARS.substr(0, 52);
    static constexpr std::string_view AVAILABLE_ALPHANUM_CHARS = AVAILABLE_CHARS.substr(0, 62);

    template <std::derived_from<T> Generator>
    explicit PRNG(Generator rngImplementation) : rnd(std::make_unique<Generator>(std::move(rngImplementation))) {}

    /// The next unit draw.
    float value() { return rnd->Next(); }

    /// Both bounds are included, and they may come in either order. Equal bounds take no draw. Integers truncate
    /// toward zero, so a range that spans zero favours it over its lower bound.
    int Range(int max) { return Range(0, max); }
    int Range(int min, int max) {
        if (min == max) return min;
        if (min > max) std::swap(min, max);
        return std::clamp(Engine::TruncateToInt(value() * Draws::CountBetween(min, max) + float(min)), min, max);
    }
    float Range(float max) { return Range(0.f, max); }
    float Range(float min, float max) { return min == max ? min : std::min(min, max) + std::abs(max - min) * value(); }

    /// Over two ranges joined end to start; the integer form never gives `min2` itself.
    template <class Number>
    Number Range(Number min1, Number max1, Number min2, Number max2) {
        return Draws::SkipGap(min1 + Range((max1 - min1) + (max2 - min2)), max1, min2);
    }

    bool RandomBool() { return Range(0, 1) == 1; }
    bool RandomBool(float chance) { return chance > 0 && chance >= value(); }
    /// 1 or -1.
    int RandomPN() { return RandomBool() ? 1 : -1; }
    int RandomPN(float chance) { return RandomBool(chance) ? 1 : -1; }

    /// One of `nums`. Throws `std::out_of_range` when there are none.
    int Choice(std::span<const int> nums) { return Draws::At(nums, Range(0, int(nums.size()) - 1)); }
    /// The index of the weight on which a draw from 0 to `max` falls; see `Draws::WeightedIndex`.
    int Choice(std::span<const int> weight, int max) { return Draws::WeightedIndex(weight, Range(0, max)); }

    template <class List>
    List& Shuffle(List& list) {
        return ListExtension::ShuffleWith(list, [this](int first, int end) { return Range(first, end - 1); });
    }

    std::string RandomString(int length) {
        std::string text;
        for (int i = 0; i < length; ++i) text += AVAILABLE_CHARS[Range(0, int(AVAILABLE_CHARS.size()) - 1)];
        return text;
    }

    /// Peaks at `mode`, or in the middle.
    float Triangular(float low = 0, float high = 1, std::optional<float> mode = std::nullopt) {
        const float u = value();
        const float peak = mode ? (*mode - low) / (high - low) : 0.5f;
        if (u > peak) return high + (low - high) * std::sqrt((1 - u) * (1 - peak));
        return low + (high - low) * std::sqrt(u * peak);
    }

    /// A normal draw. They come in pairs, so only every other call draws from the generator.
    float Gauss(float mu, float sigma) {
        if (gaussNext) return *std::exchange(gaussNext, std::nullopt) * sigma + mu;
        const float angle = value() * Engine::PI * 2;
        // A draw of 1 would ask for the logarithm of 0; it counts as the float just below.
        const float radius = std::sqrt(-2 * std::log(std::max(1 - value(), 0x1p-24f)));
        gaussNext = std::sin(angle) * radius;
        return std::cos(angle) * radius * sigma + mu;
    }

private:
    std::unique_ptr<T> rnd;
    std::optional<float> gaussNext;
};

} // namespace Tavrin
