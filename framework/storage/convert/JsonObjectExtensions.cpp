/*
 * Cuts a text down to its first complete JSON value, parses it, and reads typed values out of such
 * objects. The scalar getters share one path: find the key, write the value as text, parse that
 * text as the wanted type; the scalar lists do so for each element. `GetDictionary` and `GetList`
 * instead refer to what is stored in the caller's object, so their results must not outlive it. A
 * text that does not parse gives null, while a value of the wrong kind throws.
 */
#include "framework/storage/convert/JsonObjectExtensions.h"

#include "framework/storage/convert/ReflectionUtil.h"
#include "platform/base/text/Format.h"

namespace Tavrin::JsonObjectExtensions {
namespace {

/// Copying and writing JSON recurse, so a text nested deeper than this could overflow the stack.
constexpr int MAX_DEPTH = 200;

/// The text up to the end of its first object or array; empty when that is nested too deeply.
std::string_view FirstValue(std::string_view text) {
    // Brackets are counted, not matched by kind, which is left to the parser. In `{"a":[1]} tail`
    // the depth goes 1, 2, 1, 0, and the cut falls before " tail".
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            // Skips the escaped character, so that `\"` does not end the string.
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            // The empty text does not parse, so nesting of 201 levels ends as null in `ParseAs`,
            // like a broken text.
            if (++depth > MAX_DEPTH) return {};
        } else if (c == '}' || c == ']') {
            // Below zero means a closing bracket with none open; the piece up to it then fails in
            // the parser.
            if (--depth <= 0) return text.substr(0, i + 1);
        }
    }
    // Reached without a complete object or array. An unclosed one fails to parse, while a bare
    // `12` parses and is refused for its kind.
    return text;
}

// Lets null pass beside the wanted kind. It returns the reference it was given, so the result
// lives no longer than `value`.
const Json& NullOr(Json::value_t kind, const Json& value) {
    if (!value.is_null() && value.type() != kind) Detail::ThrowMismatch(value, Json(kind).type_name());
    return value;
}

Json ParseAs(Json::value_t kind, std::string_view text) {
    // The last argument turns the parser's exceptions off; a broken text comes back as a discarded
    // value.
    Json value = Json::parse(FirstValue(text), nullptr, false);
    if (value.is_discarded()) return nullptr;
    NullOr(kind, value);
    return value;
}

/// A text such as "1.5" was written elsewhere: its point is a decimal point, even where this device groups with one.
float ParseFloat(const std::string& text) {
    // A text with a comma, such as "1,5", goes to the second parse even when the first accepts it.
    const auto plain = Engine::TryParse<float>(text, Engine::Culture::Invariant());
    return plain && text.find(',') == text.npos ? *plain : Engine::Parse<float>(text);
}

template <class T>
T Read(const Json& value) {
    const std::string text = Detail::TextOf(value);
    if constexpr (std::same_as<T, std::string>)
        return text;
    else if constexpr (std::same_as<T, bool>)
        return ReflectionUtil::ParseBool(text);
    else if constexpr (std::same_as<T, float>)
        return ParseFloat(text);
    else
        return Engine::Parse<T>(text);
}

template <class T>
T ReadOr(const Json& map, const std::string& key, T defaultValue) {
    const Json* value = Detail::Find(map, key);
    return value ? Read<T>(*value) : defaultValue;
}

const Json& Elements(const Json& map, const std::string& key) {
    const Json& list = GetList(map, key);
    // Looping over a null would pass for an empty list. This makes a stored null throw, while an
    // absent key still gives no elements.
    if (list.is_null()) Detail::ThrowMismatch(list, "array");
    return list;
}

template <class T>
std::vector<T> ReadList(const Json& map, const std::string& key) {
    std::vector<T> items;
    for (const Json& element : Elements(map, key)) items.push_back(Read<T>(element));
    return items;
}

} // namespace

const Json* Detail::Find(const Json& map, const std::string& key) {
    // `find` on anything but an object answers as for an absent key, which would turn into a
    // default. The null that `Parse` gives for a broken text therefore throws here, at the first
    // getter.
    if (!map.is_object()) ThrowMismatch(map, "object");
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &*found;
}

std::string Detail::TextOf(const Json& value) {
    switch (value.type()) {
        // Taken as it is, since `Stringify` would put quotes around it.
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::boolean: return Engine::ToText(value.get<bool>());
        case Json::value_t::number_integer: return Engine::ToText(value.get<int64_t>());
        // Kept apart from the signed case, so that numbers above the range of `int64_t` keep their
        // value.
        case Json::value_t::number_unsigned: return Engine::ToText(value.get<uint64_t>());
        case Json::value_t::number_float: return Engine::ToText(value.get<double>());
        case Json::value_t::null: ThrowMismatch(value, "text");
        // Objects and arrays become their JSON text, which is what `GetString` then returns for
        // them.
        default: return Stringify(value);
    }
}

void Detail::ThrowMismatch(const Json& value, std::string_view wanted) {
    throw JsonError(Engine::Format("Found a JSON {0} in place of {1}", value.type_name(), wanted));
}

Json Parse(std::string_view text) {
    return ParseAs(Json::value_t::object, text);
}

Json ParseToList(std::string_view text) {
    return ParseAs(Json::value_t::array, text);
}

std::string Stringify(const Json& map) {
    // Writes everything on one line, with letters outside ASCII left unescaped.
    return map.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string GetString(const Json& map, const std::string& key, std::string_view defaultValue) {
    // The default's type picks the `T` of `ReadOr`, so the view has to become a string first.
    return ReadOr(map, key, std::string(defaultValue));
}

int GetInt(const Json& map, const std::string& key, int defaultValue) {
    return ReadOr(map, key, defaultValue);
}

int64_t GetLong(const Json& map, const std::string& key, int64_t defaultValue) {
    return ReadOr(map, key, defaultValue);
}

float GetFloat(const Json& map, const std::string& key, float defaultValue) {
    return ReadOr(map, key, defaultValue);
}

bool GetBool(const Json& map, const std::string& key, bool defaultValue) {
    return ReadOr(map, key, defaultValue);
}

const Json& GetDictionary(const Json& map, const std::string& key) {
    const Json* value = Detail::Find(map, key);
    if (!value) throw JsonError("The JSON object has no key \"" + key + "\"");
    return NullOr(Json::value_t::object, *value);
}

Json& GetDictionary(Json& map, const std::string& key) {
    // The cast is allowed because `map` came in non-const and the result is part of it: an absent
    // key throws.
    return const_cast<Json&>(GetDictionary(std::as_const(map), key));
}

const Json& GetList(const Json& map, const std::string& key) {
    // Shared by all callers, so the overload for writing must not hand it out.
    static const Json EMPTY = Json::array();
    const Json* value = Detail::Find(map, key);
    return value ? NullOr(Json::value_t::array, *value) : EMPTY;
}

Json& GetList(Json& map, const std::string& key) {
    if (Detail::Find(map, key)) return const_cast<Json&>(GetList(std::as_const(map), key));
    thread_local Json detached;
    // Emptied at each such call, so a reference from an earlier one on this thread sees its
    // elements vanish. What is added here never reaches `map`.
    detached = Json::array();
    return detached;
}

std::vector<Json> GetDictionaryList(const Json& map, const std::string& key) {
    std::vector<Json> objects;
    // Stores copies, so changing them leaves `map` as it was.
    for (const Json& element : Elements(map, key)) objects.push_back(NullOr(Json::value_t::object, element));
    return objects;
}

std::vector<std::string> GetStringList(const Json& map, const std::string& key) {
    return ReadList<std::string>(map, key);
}

std::vector<int> GetIntList(const Json& map, const std::string& key) {
    return ReadList<int>(map, key);
}

std::vector<int64_t> GetLongList(const Json& map, const std::string& key) {
    return ReadList<int64_t>(map, key);
}

std::vector<float> GetFloatList(const Json& map, const std::string& key) {
    return ReadList<float>(map, key);
}

std::vector<bool> GetBoolList(const Json& map, const std::string& key) {
    return ReadList<bool>(map, key);
}

} // namespace Tavrin::JsonObjectExtensions
