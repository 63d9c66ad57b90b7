#include "framework/storage/prefs/PreferenceArrays.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "framework/storage/convert/ConvertUtil.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"
#include "platform/io/Base64.h"
#include "platform/io/Preferences.h"

namespace Tavrin::EncryptedPlayerPrefs {
namespace {

using Engine::Color, Engine::DateTime, Engine::Quat, Engine::TimeSpan, Engine::Vec2, Engine::Vec3;

constexpr size_t FIELD_SIZE = 4;
constexpr size_t MAX_TEXT_LENGTH = 255;
/// Bits that a block lacks read as false, but a count that is further off than this is not believed.
constexpr int64_t MAX_MISSING_BITS = 1 << 16;

template <class T, class... Listed>
constexpr ArrayType PositionAmong() {
    constexpr bool matches[] = {std::same_as<T, Listed>...};
    return static_cast<ArrayType>(std::ranges::find(matches, true) - matches);
}

template <class T>
constexpr ArrayType TYPE_OF =
    PositionAmong<T, float, int, bool, std::string, Vec2, Vec3, Quat, Color, DateTime, TimeSpan>();

template <class T>
constexpr bool IS_TEXT = std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>;

/// The fields of an item in their stored order.
template <class T>
auto FieldsOf(T& item) {
    if constexpr (std::is_arithmetic_v<T>)
        return std::array{&item};
    else if constexpr (std::same_as<T, Vec2>)
        return std::array{&item.x, &item.y};
    else if constexpr (std::same_as<T, Vec3>)
        return std::array{&item.x, &item.y, &item.z};
    else if constexpr (std::same_as<T, Quat>)
        return std::array{&item.x, &item.y, &item.z, &item.w};
    else
        return std::array{&item.r, &item.g, &item.b, &item.a};
}

template <class Field>
void WriteField(std::string& bytes, Field field) {
    for (size_t i = 0; i < FIELD_SIZE; ++i) bytes += static_cast<char>(std::bit_cast<uint32_t>(field) >> (8 * i));
}

/// Reads a field and moves past it.
template <class Field>
void ReadField(std::string_view& bytes, Field& field) {
    uint32_t bits = 0;
    for (size_t i = 0; i < FIELD_SIZE; ++i) bits |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    field = std::bit_cast<Field>(bits);
    bytes.remove_prefix(FIELD_SIZE);
}

void LogProblem(std::string_view operation, const std::string& problem) {
    Engine::Log::Error(Engine::Format("[TAVRIN::EncryptedPlayerPrefs] {0}:: {1}", operation, problem));
}

template <class T>
std::vector<T> Corrupt(std::string_view key) {
    const bool ownReader = IS_TEXT<T> || std::same_as<T, bool>;
    LogProblem(ownReader ? Engine::Format("Get{0}Array", TYPE_OF<T>) : "GetArray<T>",
               Engine::Format("Corrupt preference file for {0}", key));
    return {};
}

template <class T>
std::string TypeByte() {
    return std::string(1, static_cast<char>(TYPE_OF<T>));
}

// Numbers

template <class T>
std::optional<std::string> Encode(const std::vector<T>& items) {
    std::string bytes = TypeByte<T>();
    for (T item : items)
        for (const auto* field : FieldsOf(item)) WriteField(bytes, *field);
    return Engine::Base64::Encode(bytes);
}

template <class T>
std::vector<T> Decode(std::string_view key, std::string_view block) {
    const std::string bytes = ConvertUtil::Base64ToString(block, false);
    T item{};
    if (bytes.size() % (FIELD_SIZE * FieldsOf(item).size()) != 1) return Corrupt<T>(key);
    if (!bytes.starts_with(TypeByte<T>())) {
        LogProblem("GetArray<T>", Engine::Format("{0} is not a {1} array", key, TYPE_OF<T>));
        return {};
    }
    std::vector<T> items;
    for (std::string_view rest = std::string_view(bytes).substr(1); !rest.empty(); items.push_back(item))
        for (auto* field : FieldsOf(item)) ReadField(rest, *field);
    return items;
}

// Bools

template <>
std::optional<std::string> Encode(const std::vector<bool>& items) {
    std::string bytes = TypeByte<bool>();
    WriteField(bytes, static_cast<int32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % 8 == 0) bytes += '\0';
        bytes.back() |= static_cast<char>(items[i] << i % 8);
    }
    return Engine::Base64::Encode(bytes);
}

template <>
std::vector<bool> Decode(std::string_view key, std::string_view block) {
    const std::string bytes = ConvertUtil::Base64ToString(block, false);
    if (bytes.size() < 1 + FIELD_SIZE) return Corrupt<bool>(key);
    std::string_view bits = std::string_view(bytes).substr(1);
    int32_t count;
    ReadField(bits, count);
    if (count < 0 || count - 8 * std::ssize(bits) > MAX_MISSING_BITS) return Corrupt<bool>(key);

    std::vector<bool> items(count);
    for (size_t i = 0; i < std::min(items.size(), 8 * bits.size()); ++i) items[i] = bits[i / 8] >> i % 8 & 1;
    return items;
}

// Texts

template <class T>
requires IS_TEXT<T> std::optional<std::string> Encode(const std::vector<T>& items) {
    std::string head = TypeByte<T>();
    std::u16string joined;
    for (const T& item : items) {
        const std::u16string units = Engine::Text::ToUtf16(Engine::ToText(item, std::same_as<T, DateTime> ? "o" : ""));
        if (units.size() > MAX_TEXT_LENGTH) return std::nullopt;
        head += static_cast<char>(units.size());
        joined += units;
    }
    return Engine::Base64::Encode(head) + "|" + Engine::Text::FromUtf16(joined);
}

template <class T>
T ParseItem(std::string text) {
    if constexpr (std::same_as<T, DateTime>)
        return DateTime::ParseRoundTrip(text);
    else if constexpr (std::same_as<T, TimeSpan>)
        return TimeSpan::Parse(text);
    else
        return text;
}

template <class T>
requires IS_TEXT<T> std::vector<T> Decode(std::string_view key, std::string_view block) {
    const size_t bar = block.find('|');
    if (bar == block.npos || bar < 4) return Corrupt<T>(key);
    const std::string head = ConvertUtil::Base64ToString(block.substr(0, bar), false);
    const std::u16string joined = Engine::Text::ToUtf16(block.substr(bar + 1));

    std::vector<T> items;
    std::u16string_view rest = joined;
    for (size_t i = 1; i < head.size(); ++i) {
        const size_t length = static_cast<uint8_t>(head[i]);
        if (length > rest.size()) return Corrupt<T>(key);
        items.push_back(ParseItem<T>(Engine::Text::FromUtf16(rest.substr(0, length))));
        rest.remove_prefix(length);
    }
    return items;
}

// Single vectors

template <class T>
T SetComposite(std::string_view key, T value) {
    std::vector<float> floats;
    for (const float* field : FieldsOf(value)) floats.push_back(*field);
    SetFloatArray(key, floats);
    return value;
}

template <class T>
T GetComposite(std::string_view key, T value) {
    if (!HasKey(key)) return SetComposite(key, value);
    const std::vector<float> floats = GetFloatArray(key);
    const auto fields = FieldsOf(value);
    if (floats.size() >= fields.size())
        for (size_t i = 0; i < fields.size(); ++i) *fields[i] = floats[i];
    return value;
}

} // namespace

template <class T>
std::vector<T> ArrayGetter<T>::operator()(std::string_view key, const std::vector<T>& defaultValue) const {
    return HasKey(key) ? Decode<T>(key, GetString(key)) : ArraySetter<T>()(key, defaultValue);
}

template <class T>
std::vector<T> ArraySetter<T>::operator()(std::string_view key, const std::vector<T>& value) const {
    if (const std::optional<std::string> block = Encode(value)) {
        SetString(key, *block);
        return value;
    }
    LogProblem("SetStringArray", Engine::Format("An item of {0} is too long, so nothing was stored", key));
    return HasKey(key) ? Decode<T>(key, GetString(key)) : std::vector<T>();
}

#define INSTANTIATE_ARRAY(T)        \
    template struct ArrayGetter<T>; \
    template struct ArraySetter<T>
INSTANTIATE_ARRAY(float);
INSTANTIATE_ARRAY(int);
INSTANTIATE_ARRAY(bool);
INSTANTIATE_ARRAY(std::string);
INSTANTIATE_ARRAY(Vec2);
INSTANTIATE_ARRAY(Vec3);
INSTANTIATE_ARRAY(Quat);
INSTANTIATE_ARRAY(Color);
INSTANTIATE_ARRAY(DateTime);
INSTANTIATE_ARRAY(TimeSpan);
#undef INSTANTIATE_ARRAY

Vec2 GetVector2(std::string_view key, Vec2 defaultValue) {
    return GetComposite(key, defaultValue);
}

Vec2 SetVector2(std::string_view key, Vec2 value) {
    return SetComposite(key, value);
}

Vec3 GetVector3(std::string_view key, Vec3 defaultValue) {
    return GetComposite(key, defaultValue);
}

Vec3 SetVector3(std::string_view key, Vec3 value) {
    return SetComposite(key, value);
}

Quat GetQuaternion(std::string_view key, Quat defaultValue) {
    return GetComposite(key, defaultValue);
}

Quat SetQuaternion(std::string_view key, Quat value) {
    return SetComposite(key, value);
}

Color GetColor(std::string_view key, Color defaultValue) {
    return GetComposite(key, defaultValue);
}

Color SetColor(std::string_view key, Color value) {
    return SetComposite(key, value);
}

ValueType GetValueType(std::string_view key, std::string_view value) {
    using enum ValueType;
    if (!Engine::Preferences::HasKey(RecordKey(key))) return Unknown;
    if (CheckEncryption(key, "float", value)) return Float;
    if (CheckEncryption(key, "int", value)) return Int;

    constexpr std::array BY_TYPE_BYTE = {FloatArray,   IntArray,        BoolArray,  StringArray,   Vector2Array,
                                         Vector3Array, QuaternionArray, ColorArray, DateTimeArray, TimeSpanArray};
    const std::string head = Engine::Base64::Decode(value.substr(0, value.find('|'))).value_or("");
    if (!head.empty() && static_cast<uint8_t>(head[0]) < BY_TYPE_BYTE.size()) return BY_TYPE_BYTE[head[0]];
    return CheckEncryption(key, "string", value) ? String : Unknown;
}

} // namespace Tavrin::EncryptedPlayerPrefs
