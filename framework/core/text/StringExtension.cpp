#include "framework/core/text/StringExtension.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/core/collections/LRUCache.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin::StringExtension {

namespace Text = Engine::Text;
using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr int LOOKUP_CAPACITY = 100;

/// Runs `read` on a text, unless it did so lately. Each reader has a cache of its own.
template <auto read>
auto Cached(std::string_view str) {
    static LRUCache<std::string, decltype(read(str))> lookup(LOOKUP_CAPACITY);
    const std::string key(str);
    return lookup.Has(key) ? lookup.Get(key) : lookup.Add(key, read(str));
}

template <class Number>
Number ReadNumber(std::string_view text) {
    return Engine::Parse<Number>(text, Engine::Culture::Invariant());
}

template <class Number>
std::vector<Number> ReadNumbers(std::string_view str) {
    std::vector<Number> numbers;
    for (const std::string& part : Text::Split(str, ",")) numbers.push_back(ReadNumber<Number>(part));
    return numbers;
}

/// What the text itself says. Defaults are laid under it afterwards, so that none gets into the cache.
template <size_t count>
std::vector<std::optional<float>> ReadComponents(std::string_view str) {
    std::vector<std::optional<float>> components;
    for (const std::string& part : Text::Split(str, ","))
        if (components.size() < count)
            components.push_back(part.empty() ? std::nullopt : std::optional(ReadNumber<float>(part)));
    return components;
}

template <class Vector>
Vector ReadVector(std::string_view str, Vector defaults) {
    const auto components = Cached<ReadComponents<Vector::length()>>(str);
    for (int i = 0; i < std::ssize(components); ++i) defaults[i] = components[i].value_or(defaults[i]);
    return defaults;
}

template <class Vector>
Vector ReadVectorOrTurn(std::string_view str) {
    if (str.empty()) return {};
    if (str.size() == 1 && str[0] >= '0' && str[0] <= '3') return Vector(Vec3(0, 90 * (str[0] - '0'), 0));
    if (std::ranges::count(str, ',') + 1 < Vector::length()) throw std::out_of_range("The vector lacks a component");
    return ReadVector(str, Vector());
}

size_t Magnitude(int length) {
    return size_t(std::abs(int64_t(length)));
}

} // namespace

std::string Reverse(std::string_view str) {
    std::u32string characters = Text::ToCodePoints(str);
    std::ranges::reverse(characters);
    return Text::FromCodePoints(characters);
}

std::string Left(std::string_view str, int length) {
    return Text::FromCodePoints(Text::ToCodePoints(str).substr(0, Magnitude(length)));
}

std::string Right(std::string_view str, int length) {
    const std::u32string characters = Text::ToCodePoints(str);
    return Text::FromCodePoints(characters.substr(characters.size() - std::min(Magnitude(length), characters.size())));
}

std::string EnsureNotStartWith(std::string_view str, std::string_view start) {
    return std::string(str.substr(str.starts_with(start) ? start.size() : 0));
}

Vec3 ToVector3(std::string_view str) {
    return ReadVectorOrTurn<Vec3>(str);
}

Vec2 ToVector2(std::string_view str) {
    return ReadVectorOrTurn<Vec2>(str);
}

Engine::Quat ToQuaternion(std::string_view str) {
    return Engine::FromEuler(ToVector3(str));
}

Vec3 ToVector3(std::string_view str, Vec3 defaultValue) {
    return ReadVector(str, defaultValue);
}

Vec2 ToVector2(std::string_view str, Vec2 defaultValue) {
    return ReadVector(str, defaultValue);
}

Engine::Color ToColor(std::string_view str) {
    return Cached<Engine::Color::Parse>(str).value_or(Engine::CLEAR);
}

std::vector<float> ToFloatArray(std::string_view str) {
    return ReadNumbers<float>(str);
}

std::vector<int> ToIntArray(std::string_view str) {
    if (str.find(',') != str.npos) return ReadNumbers<int>(str);
    std::vector<int> digits;
    for (char digit : str) digits.push_back(ReadNumber<int>({&digit, 1}));
    return digits;
}

} // namespace Tavrin::StringExtension
