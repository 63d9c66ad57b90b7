#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

/// Sequences in the protected store. Each is kept as one text, a block, that begins with its `ArrayType`:
///
///     numbers   Base64 of the type byte and every field as four little-endian bytes
///     bools     Base64 of the type byte, the count and one bit an item
///     texts     Base64 of the type byte and one length byte an item, then "|" and the items
///
/// A corrupt block is logged and reads as empty. A text that is no block at all throws `Engine::FormatError`.
namespace Tavrin::EncryptedPlayerPrefs {

enum class ArrayType { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color, DateTime, TimeSpan };
ENGINE_ENUM(ArrayType, Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color, DateTime, TimeSpan)

enum class ValueType {
    Unknown,
    Float,
    Int,
    Bool,
    String,
    FloatArray,
    IntArray,
    BoolArray,
    StringArray,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    DateTime,
    TimeSpan,
    Vector2Array,
    Vector3Array,
    QuaternionArray,
    ColorArray,
    DateTimeArray,
    TimeSpanArray,
};

/// Reads a sequence. When the key is missing it stores and answers the default, or `size` copies of the filler.
template <class T>
struct ArrayGetter {
    std::vector<T> operator()(std::string_view key, const std::vector<T>& defaultValue = {}) const;
    std::vector<T> operator()(std::string_view key, const T& filler, int size) const {
        return (*this)(key, std::vector<T>(std::max(size, 0), filler));
    }
};

/// Stores a sequence and answers what the key then holds. A text of over 255 UTF-16 units does not fit a block: that is
/// logged, and the old items stay.
template <class T>
struct ArraySetter {
    std::vector<T> operator()(std::string_view key, const std::vector<T>& value) const;
};

/// Appends an item, unless it is to be unique and is already there. Bools are always appended.
template <class T>
struct ArrayAdder {
    std::vector<T> operator()(std::string_view key, const T& v, bool unique = true) const {
        std::vector<T> items = ArrayGetter<T>()(key);
        if (unique && !std::same_as<T, bool> && std::find(items.begin(), items.end(), v) != items.end()) return items;
        items.push_back(v);
        return ArraySetter<T>()(key, items);
    }
};

// Called like functions: `AddIntArray("_SNAKES", 7)`. A list and an array are both a `std::vector`.
inline constexpr ArrayGetter<float> GetFloatArray, GetFloatList;
inline constexpr ArraySetter<float> SetFloatArray, SetFloatList;
inline constexpr ArrayAdder<float> AddFloatArray, AddFloatList;
inline constexpr ArrayGetter<int> GetIntArray, GetIntList;
inline constexpr ArraySetter<int> SetIntArray, SetIntList;
inline constexpr ArrayAdder<int> AddIntArray, AddIntList;
inline constexpr ArrayGetter<bool> GetBoolArray, GetBoolList;
inline constexpr ArraySetter<bool> SetBoolArray, SetBoolList;
inline constexpr ArrayAdder<bool> AddBoolArray, AddBoolList;
inline constexpr ArrayGetter<std::string> GetStringArray, GetStringList;
inline constexpr ArraySetter<std::string> SetStringArray, SetStringList;
inline constexpr ArrayAdder<std::string> AddStringArray, AddStringList;
inline constexpr ArrayGetter<Engine::Vec2> GetVector2Array;
inline constexpr ArraySetter<Engine::Vec2> SetVector2Array;
inline constexpr ArrayAdder<Engine::Vec2> AddVector2Array;
inline constexpr ArrayGetter<Engine::Vec3> GetVector3Array;
inline constexpr ArraySetter<Engine::Vec3> SetVector3Array;
inline constexpr ArrayAdder<Engine::Vec3> AddVector3Array;
inline constexpr ArrayGetter<Engine::Quat> GetQuaternionArray;
inline constexpr ArraySetter<Engine::Quat> SetQuaternionArray;
inline constexpr ArrayAdder<Engine::Quat> AddQuaternionArray;
inline constexpr ArrayGetter<Engine::Color> GetColorArray;
inline constexpr ArraySetter<Engine::Color> SetColorArray;
inline constexpr ArrayAdder<Engine::Color> AddColorArray;
inline constexpr ArrayGetter<Engine::DateTime> GetDateTimeArray;
inline constexpr ArraySetter<Engine::DateTime> SetDateTimeArray;
inline constexpr ArrayAdder<Engine::DateTime> AddDateTimeArray;
inline constexpr ArrayGetter<Engine::TimeSpan> GetTimeSpanArray;
inline constexpr ArraySetter<Engine::TimeSpan> SetTimeSpanArray;
inline constexpr ArrayAdder<Engine::TimeSpan> AddTimeSpanArray;

/// A single vector, rotation or colour is stored as an array of floats. Too few floats read as the default.
Engine::Vec2 GetVector2(std::string_view key, Engine::Vec2 defaultValue = {});
Engine::Vec2 SetVector2(std::string_view key, Engine::Vec2 value);
Engine::Vec3 GetVector3(std::string_view key, Engine::Vec3 defaultValue = {});
Engine::Vec3 SetVector3(std::string_view key, Engine::Vec3 value);
Engine::Quat GetQuaternion(std::string_view key, Engine::Quat defaultValue = {1, 0, 0, 0});
Engine::Quat SetQuaternion(std::string_view key, Engine::Quat value);
Engine::Color GetColor(std::string_view key, Engine::Color defaultValue = Engine::CLEAR);
Engine::Color SetColor(std::string_view key, Engine::Color value);

/// What `value` is, as the text of the value under `key`: `Float`, `Int`, `String`, one of the arrays, or `Unknown`.
ValueType GetValueType(std::string_view key, std::string_view value);

} // namespace Tavrin::EncryptedPlayerPrefs
