/*
 * Lets an implementation handle parameter tables in just one form. It names that form in
 * `parameterType()` and overrides the matching methods; calls with the other form arrive at the
 * defaults here, which convert the table and call again. The second call then lands in the
 * override.
 */
#include "framework/services/analytics/AnalyticsImpl.h"

#include <nlohmann/json.hpp>

#include "platform/base/text/Format.h"

namespace Tavrin {
namespace {

// Null becomes an empty text, and strings go in without the quotes that `dump` would put round
// them.
std::string ParameterText(const Engine::Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return Engine::ToText(value.get<bool>());
    // The game's numbers are single precision, whose widened digits would be noise.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // A value that survives the trip through `float` is written as one: 0.1f is stored as
        // 0.10000000149011612 and gets the short form. The double 0.1 changes on that trip, so it
        // is written as a double.
        return float(number) == number ? Engine::ToText(float(number)) : Engine::ToText(number);
    }
    // Whole numbers, arrays and objects keep their JSON form, so 42 gives "42".
    return value.dump();
}

/// Hands `track` the table in its other form, if that is the one which the implementation takes.
template <class Table, class Track>
void Bridge(AnalyticParameterType nativeType, const Table& parameters, Track track) {
    using enum AnalyticParameterType;
    // This also ends the recursion. If the native form is not overridden, the converted call comes
    // back here with the native table, finds no match and drops the event.
    if (nativeType != (std::same_as<Table, ObjectTable> ? StringString : StringObject)) return;
    // A named, modifiable copy, because some overloads take `StringTable&`. What the
    // implementation changes in it does not reach the caller's table.
    auto converted = AnalyticsImpl::ConvertParameters(parameters);
    track(converted);
}

} // namespace

StringTable AnalyticsImpl::ConvertParameters(const ObjectTable& parameters) {
    StringTable texts;
    for (const auto& [key, value] : parameters) texts[key] = ParameterText(value);
    return texts;
}

ObjectTable AnalyticsImpl::ConvertParameters(const StringTable& parameters) {
    ObjectTable values;
    // Texts stay texts: "5" becomes the string "5", not a number.
    for (const auto& [key, text] : parameters) values[key] = text;
    return values;
}

void AnalyticsImpl::TrackWatchAds(const std::string& view, const ObjectTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackWatchAds(view, table); });
}

void AnalyticsImpl::TrackWatchAds(const std::string& view, StringTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackWatchAds(view, table); });
}

void AnalyticsImpl::TrackWatchAdsComplete(const std::string& view, const ObjectTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackWatchAdsComplete(view, table); });
}

void AnalyticsImpl::TrackWatchAdsComplete(const std::string& view, StringTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackWatchAdsComplete(view, table); });
}

void AnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, const ObjectTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackPlayingEnd(gameId, score, clear, table); });
}

void AnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackPlayingEnd(gameId, score, clear, table); });
}

void AnalyticsImpl::TrackCustomEvent(const std::string& eventName, const ObjectTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackCustomEvent(eventName, table); });
}

void AnalyticsImpl::TrackCustomEvent(const std::string& eventName, const StringTable& parameters) {
    Bridge(parameterType(), parameters, [&](auto& table) { TrackCustomEvent(eventName, table); });
}

} // namespace Tavrin
