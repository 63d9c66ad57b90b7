#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Tavrin {

class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Converts a loosely typed value between bool, `char`, the number types and `std::string`, in the current culture.
/// A fraction rounds half to even, and a number that does not fit does not convert. A `BigInt` converts to its display
/// text only. An empty `std::any` is "no value".
namespace ReflectionUtil {

/// False, with `converted` empty, when the value does not convert.
bool TryConvertValue(const std::any& raw, const std::type_info& type, std::any& converted);
/// The converted value, or else `raw` itself. No value gives zero or false where the type has one.
std::any ConvertValue(const std::type_info& type, const std::any& raw);

/// The value's text for a message: the name of its type when it has no other.
std::string TextOf(const std::any& value);
/// Takes the words true and false in any letter case. Throws `Engine::FormatError` for anything else.
bool ParseBool(std::string_view text);

[[noreturn]] void ThrowInvalidCast(const std::any& value, const std::type_info& type);

/// The value as it is; `T{}` for no value. Throws `InvalidCastException` for a value of another type.
template <class T>
T Cast(const std::any& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else {
        if (!value.has_value()) return T{};
        if (const T* held = std::any_cast<T>(&value)) return *held;
        if constexpr (std::is_enum_v<T>)
            if (const auto* number = std::any_cast<std::underlying_type_t<T>>(&value)) return static_cast<T>(*number);
        ThrowInvalidCast(value, typeid(T));
    }
}

/// The value converted to `T`; `T{}` for no value. Throws `InvalidCastException` when it does not convert.
template <class T>
T GetValue(const std::any& raw) {
    return Cast<T>(ConvertValue(typeid(T), raw));
}

} // namespace ReflectionUtil
} // namespace Tavrin
