#pragma once

#include <cmath>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/vectors/CoordinateSystem.h"
#include "platform/base/Math.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

/// What `Vector2Extension` and `Vector3Extension` have in common. A vector is a point, or Euler angles in degrees with
/// the yaw in y. Rounding takes halves to the even neighbour. Codes are in the invariant culture, so that
/// `StringExtension` reads them back anywhere.
namespace Tavrin::VectorExtension {

template <int N>
using Floats = glm::vec<N, float>;
template <int N>
using Ints = glm::vec<N, int>;

/// Applies `convert` to each component.
template <int N, class Convert>
auto Map(Floats<N> v, Convert convert) {
    glm::vec<N, decltype(convert(v.x))> result;
    for (int i = 0; i < N; ++i) result[i] = convert(v[i]);
    return result;
}

template <class List, class Combine>
auto Fold(const List& list, Combine combine) {
    if (std::ranges::empty(list)) throw std::out_of_range("The list has no vectors");
    return std::accumulate(std::begin(list), std::end(list), *std::begin(list), combine);
}

/// Component by component, so the result need not be an element. An empty list throws `std::out_of_range`.
template <class List>
auto Min(const List& list) {
    return Fold(list, [](auto a, auto b) { return glm::min(a, b); });
}

template <class List>
auto Max(const List& list) {
    return Fold(list, [](auto a, auto b) { return glm::max(a, b); });
}

template <class List>
auto Sum(const List& list) {
    return std::accumulate(std::begin(list), std::end(list), std::ranges::range_value_t<List>(0));
}

/// NaN for an empty list.
template <class List>
auto Avg(const List& list) {
    return Sum(list) / float(std::ranges::distance(list));
}

template <int N>
float DistanceSquared(Floats<N> a, Floats<N> b) {
    return glm::dot(b - a, b - a);
}

/// Compares the squared length, not the length, with `threshold`.
template <int N>
bool IsZero(Floats<N> v, float threshold = 0.001f) {
    return glm::dot(v, v) <= threshold;
}

template <int N>
bool SafeEquals(Floats<N> a, Floats<N> b, float threshold = 0.001f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Floats<N>(threshold)));
}

template <int N>
Ints<N> ToInts(Floats<N> v) {
    return Map(v, Engine::RoundToInt);
}

template <int N>
Floats<N> ToRound(Floats<N> v) {
    return Floats<N>(ToInts(v));
}

/// Angles from -720 up, brought into [0, 360).
template <int N>
Floats<N> ToPositive(Floats<N> v) {
    return Map(v, [](float angle) { return std::fmod(angle + 720, 360.f); });
}

/// The yaw in whole degrees, from 0 to 359.
template <int N>
int To90Y(Floats<N> v) {
    return int((Engine::RoundToInt(v.y) + 720LL) % 360);
}

/// The yaw in quarter turns, from 0 to 3.
template <int N>
int ToDirIndex(Floats<N> v) {
    return Engine::RoundToInt(float(To90Y(v)) / 90) % 4;
}

/// The yaw alone, snapped to a quarter turn.
template <int N>
Engine::Quat To90(Floats<N> v) {
    return Engine::FromEuler({0, 90 * ToDirIndex(v), 0});
}

template <int N>
Engine::Quat ToQuaternion(Floats<N> v, COORDINATE_SYSTEM type = COORDINATE_SYSTEM::normal) {
    Engine::Vec3 angles(0);
    for (int i = 0; i < N; ++i) angles[i] = v[i];
    if (type == COORDINATE_SYSTEM::toTavrin) angles = {-angles.x, angles.y + 180, angles.z};
    if (type == COORDINATE_SYSTEM::toNormal) angles = {-angles.x, angles.y - 180, angles.z};
    return Engine::FromEuler(angles);
}

/// The components' texts, joined. With `blankZeros`, a zero leaves its place empty.
template <int N, class Number>
std::string JoinComponents(glm::vec<N, Number> v, std::string_view separator, bool blankZeros = false) {
    std::vector<std::string> texts;
    for (int i = 0; i < N; ++i) texts.push_back(blankZeros && v[i] == 0 ? "" : Engine::ToInvariantText(v[i]));
    return Engine::Text::Join(texts, separator);
}

template <int N>
std::string ToStringCode(Floats<N> v, std::string_view separator = ",") {
    return JoinComponents(v, separator);
}

/// With at most `precision` decimals.
template <int N>
std::string ToStringCode(Floats<N> v, int precision, std::string_view separator = ",") {
    const auto rounded = [format = Engine::FormatInvariant("F{0}", precision)](float component) {
        return Engine::Parse<float>(Engine::ToInvariantText(component, format), Engine::Culture::Invariant());
    };
    return JoinComponents(Map(v, rounded), separator);
}

template <int N>
std::string ToStringCodeRound(Floats<N> v, std::string_view separator = ",") {
    return JoinComponents(ToInts(v), separator);
}

/// With three decimals. `zeroIsNull` leaves zeros out, and makes the zero vector the empty text.
template <int N>
std::string ToStringCodeCompact(Floats<N> v, std::string_view separator = ",", bool zeroIsNull = true) {
    const Floats<N> rounded = Map(v, [](float component) { return std::nearbyint(component * 1000) * 0.001f; });
    return zeroIsNull && rounded == Floats<N>(0) ? "" : JoinComponents(rounded, separator, zeroIsNull);
}

} // namespace Tavrin::VectorExtension
