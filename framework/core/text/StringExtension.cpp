/*
 * Parses vectors, rotations, colours and number lists from text, and cuts text by code points.
 * Vectors, rotations and colours are cached under their source text. The vector caches hold
 * optional components instead of finished vectors, so one entry serves calls with different
 * defaults. Short forms such as "2" are resolved before the cache is consulted.
 */
#include "framework/core/text/StringExtension.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin::StringExtension {

namespace Text = Engine::Text;
using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr int LOOKUP_CAPACITY = 100;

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

template <size_t count>
Components<count> ReadComponents(std::string_view str) {
    Components<count> components;
    const std::vector<std::string> parts = Text::Split(str, ",");
    // Parts beyond `count` are ignored, and missing or empty ones stay unset: "1,,3" gives 1,
    // unset, 3.
    for (size_t i = 0; i < std::min(count, parts.size()); ++i)
        if (!parts[i].empty()) components[i] = ReadNumber<float>(parts[i]);
    return components;
}

/// Reads `str` unless `cache` holds it, and keeps what was read there.
template <class Value, class Read>
Value LookUp(LRUCache<std::string, Value>& cache, std::string_view str, Read read) {
    const std::string key(str);
    // `read` runs only on a miss. If it throws, `Add` is not reached and nothing is cached.
    return cache.Has(key) ? cache.Get(key) : cache.Add(key, read());
}

template <size_t count>
Components<count> LookUpComponents(LRUCache<std::string, Components<count>>& cache, std::string_view str) {
    return LookUp(cache, str, [str] { return ReadComponents<count>(str); });
}

template <class Vector>
Vector Filled(const Components<Vector::length()>& components, Vector defaults) {
    // With defaults 7, 8, 9, the text "1,,3" becomes 1, 8, 3.
    for (int i = 0; i < Vector::length(); ++i) defaults[i] = components[i].value_or(defaults[i]);
    return defaults;
}

/// The empty text and "0" to "3" stand for that many quarter turns about y.
template <class Vector>
std::optional<Vector> QuarterTurns(std::string_view str) {
    if (str.empty()) return Vector();
    // "3" gives (0, 270, 0); as a `Vec2`, "2" gives (0, 180).
    if (str.size() == 1 && str[0] >= '0' && str[0] <= '3') return Vector(Vec3(0, 90 * (str[0] - '0'), 0));
    return std::nullopt;
}

void RequireParts(std::string_view str, int count) {
    // Counts separators, not values: "1,2" is too short for three components, while "1,,3" passes
    // with its middle part empty.
    if (std::ranges::count(str, ',') + 1 < count) throw std::out_of_range("The vector lacks a component");
}

template <class Vector, size_t count = Vector::length()>
Vector ReadVector(LRUCache<std::string, Components<count>>& cache, std::string_view str) {
    if (const auto turns = QuarterTurns<Vector>(str)) return *turns;
    // Checked before the lookup, because the overload with a default shares this cache and may
    // have stored a text that is too short.
    RequireParts(str, count);
    return Filled(LookUpComponents(cache, str), Vector());
}

template <class Vector, size_t count = Vector::length()>
Vector ReadVector(LRUCache<std::string, Components<count>>& cache, std::string_view str, Vector defaultValue) {
    // Quarter turns do not apply here: "2" sets x to 2 and leaves the rest at the default.
    return str.empty() ? defaultValue : Filled(LookUpComponents(cache, str), defaultValue);
}

size_t Magnitude(int length) {
    // Widened first, because the absolute value of the lowest `int` does not fit in an `int`. A
    // negative length thus counts like its positive one.
    return size_t(std::abs(int64_t(length)));
}

} // namespace

LRUCache<std::string, Components<3>>& vector3Lookup() {
    static LRUCache<std::string, Components<3>> lookup(LOOKUP_CAPACITY);
    return lookup;
}

LRUCache<std::string, Components<2>>& vector2Lookup() {
    static LRUCache<std::string, Components<2>> lookup(LOOKUP_CAPACITY);
    return lookup;
}

LRUCache<std::string, Engine::Quat>& quaternionLookup() {
    static LRUCache<std::string, Engine::Quat> lookup(LOOKUP_CAPACITY);
    return lookup;
}

LRUCache<std::string, Engine::Color>& colorLookup() {
    static LRUCache<std::string, Engine::Color> lookup(LOOKUP_CAPACITY);
    return lookup;
}

std::string Reverse(std::string_view str) {
    // Reversing code points instead of bytes keeps multi-byte characters intact.
    std::u32string characters = Text::ToCodePoints(str);
    std::ranges::reverse(characters);
    return Text::FromCodePoints(characters);
}

std::string Left(std::string_view str, int length) {
    return Text::FromCodePoints(Text::ToCodePoints(str).substr(0, Magnitude(length)));
}

std::string Right(std::string_view str, int length) {
    const std::u32string characters = Text::ToCodePoints(str);
    // The length is capped at the text's size, since the unsigned subtraction would otherwise wrap
    // round. `Left` needs no cap, as `substr` stops at the end.
    return Text::FromCodePoints(characters.substr(characters.size() - std::min(Magnitude(length), characters.size())));
}

std::string EnsureNotStartWith(std::string_view str, std::string_view start) {
    // Removes one occurrence at most: "//a" without "/" is "/a".
    return std::string(str.substr(str.starts_with(start) ? start.size() : 0));
}

Vec3 ToVector3(std::string_view str) {
    return ReadVector<Vec3>(vector3Lookup(), str);
}

Vec2 ToVector2(std::string_view str) {
    return ReadVector<Vec2>(vector2Lookup(), str);
}

Engine::Quat ToQuaternion(std::string_view str) {
    if (const auto turns = QuarterTurns<Vec3>(str)) return Engine::FromEuler(*turns);
    // Finished rotations can be cached, since no overload takes a default. A text with too few
    // parts throws inside the reader and is not stored.
    return LookUp(quaternionLookup(), str, [str] {
        RequireParts(str, 3);
        return Engine::FromEuler(Filled(ReadComponents<3>(str), Vec3()));
    });
}

Vec3 ToVector3(std::string_view str, Vec3 defaultValue) {
    return ReadVector(vector3Lookup(), str, defaultValue);
}

Vec2 ToVector2(std::string_view str, Vec2 defaultValue) {
    return ReadVector(vector2Lookup(), str, defaultValue);
}

Engine::Color ToColor(std::string_view str) {
    if (str.empty()) return Engine::CLEAR;
    // A text that does not parse is cached as `CLEAR` too, so it is not parsed again while the
    // entry lasts.
    return LookUp(colorLookup(), str, [str] { return Engine::Color::Parse(str).value_or(Engine::CLEAR); });
}

std::vector<float> ToFloatArray(std::string_view str) {
    return ReadNumbers<float>(str);
}

std::vector<int> ToIntArray(std::string_view str) {
    // Without a comma each character is a number of its own: "123" gives 1, 2, 3, but "12,3" gives
    // 12, 3. An empty text gives an empty list.
    if (str.find(',') != str.npos) return ReadNumbers<int>(str);
    std::vector<int> digits;
    for (char digit : str) digits.push_back(ReadNumber<int>({&digit, 1}));
    return digits;
}

} // namespace Tavrin::StringExtension
