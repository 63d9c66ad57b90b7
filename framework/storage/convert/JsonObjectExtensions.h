#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Json.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin {

/// A JSON value of the wrong kind, a null where a text is needed, or a missing key where there is no default.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads typed values out of a JSON object.
///
/// A scalar getter parses the value's text form, so 12 and "12" read the same. Only an absent key gives the default:
/// everything else that does not fit throws, as `JsonError` or as the error of `Engine::Parse`.
namespace JsonObjectExtensions {

using Engine::Json;

/// Reads the first complete value and ignores what follows it. Null when the text is not JSON; throws when the value
/// is no object.
Json Parse(std::string_view text);
/// The same for an array.
Json ParseToList(std::string_view text);
/// Never fails: bytes that are not UTF-8 become U+FFFD.
std::string Stringify(const Json& map);

std::string GetString(const Json& map, const std::string& key, std::string_view defaultValue = "");
int GetInt(const Json& map, const std::string& key, int defaultValue = 0);
int64_t GetLong(const Json& map, const std::string& key, int64_t defaultValue = 0);
float GetFloat(const Json& map, const std::string& key, float defaultValue = 0);
/// Takes the words true and false, but not 1 and 0.
bool GetBool(const Json& map, const std::string& key, bool defaultValue = false);

/// The stored object or null itself. An absent key throws.
const Json& GetDictionary(const Json& map, const std::string& key);
Json& GetDictionary(Json& map, const std::string& key);
/// The stored array or null itself. For an absent key, an empty array that is no part of `map`.
const Json& GetList(const Json& map, const std::string& key);
Json& GetList(Json& map, const std::string& key);

/// These answer an empty list for an absent key. An element of the first is an object or null.
std::vector<Json> GetDictionaryList(const Json& map, const std::string& key);
std::vector<std::string> GetStringList(const Json& map, const std::string& key);
std::vector<int> GetIntList(const Json& map, const std::string& key);
std::vector<int64_t> GetLongList(const Json& map, const std::string& key);
std::vector<float> GetFloatList(const Json& map, const std::string& key);
std::vector<bool> GetBoolList(const Json& map, const std::string& key);

namespace Detail {

/// Null for an absent key.
const Json* Find(const Json& map, const std::string& key);
std::string TextOf(const Json& value);
[[noreturn]] void ThrowMismatch(const Json& value, std::string_view wanted);

template <Engine::NamedEnum T>
T ParseMember(const std::string& text) {
    const std::string wanted = Engine::Text::ToLower(Engine::Text::Trim(text));
    for (const auto& [member, name] : EnumEntries(T{}))
        if (Engine::Text::ToLower(name) == wanted) return member;
    return static_cast<T>(Engine::Parse<int>(text));
}

} // namespace Detail

/// The stored value without any conversion; null for an absent key and for a JSON null. `T` is `Json` for any value,
/// `Json::object_t`, `Json::array_t`, `std::string`, `bool`, `int64_t` or `double`.
template <class T>
const T* Get(const Json& map, const std::string& key) {
    const Json* value = Detail::Find(map, key);
    if (!value || value->is_null()) return nullptr;
    if constexpr (std::same_as<T, Json>) {
        return value;
    } else {
        const T* held = value->get_ptr<const T*>();
        if (!held) Detail::ThrowMismatch(*value, "the requested type");
        return held;
    }
}

/// Takes a member's name in any letter case, or a number.
template <Engine::NamedEnum T>
T GetEnum(const Json& map, const std::string& key, T defaultValue = {}) {
    const Json* value = Detail::Find(map, key);
    return value ? Detail::ParseMember<T>(Detail::TextOf(*value)) : defaultValue;
}

template <Engine::NamedEnum T>
std::vector<T> GetEnumList(const Json& map, const std::string& key) {
    std::vector<T> members;
    for (const std::string& text : GetStringList(map, key)) members.push_back(Detail::ParseMember<T>(text));
    return members;
}

} // namespace JsonObjectExtensions
} // namespace Tavrin
