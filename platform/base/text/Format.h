#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Enum.h"
#include "platform/base/text/Culture.h"
#include "platform/base/text/NumberText.h"

namespace Engine {

/// The text of one value: a number (see `NumberText` for its formats) or `BigInt`, a text, a character, a bool ("True"
/// or "False"), an enumeration (by name, when it has `ENGINE_ENUM`), a vector, an optional (nothing when empty) or
/// anything with `ToString()` or `ToString(format)`.
template <class T>
std::string ToText(const T& value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        const bool hex = format.starts_with('X') || format.starts_with('x');
        const std::string digits = hex ? std::to_string(std::make_unsigned_t<T>(value)) : std::to_string(value);
        return NumberText::FromInteger(digits, format, culture);
    } else if constexpr (std::same_as<T, float>) {
        return NumberText::FromFloat(value, format, culture);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText::FromDouble(double(value), format, culture);
    } else if constexpr (NamedEnum<T>) {
        return format.empty() ? EnumName(value) : ToText(std::underlying_type_t<T>(value), format, culture);
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(+std::underlying_type_t<T>(value), format, culture);
    } else if constexpr (requires { value.get_str(); }) {
        return NumberText::FromInteger(value.get_str(), format, culture);
    } else if constexpr (requires { value.has_value(), *value; }) {
        return value.has_value() ? ToText(*value, format, culture) : std::string();
    } else if constexpr (requires { value.x, T::length(); }) {
        if (format.empty() && std::is_floating_point_v<decltype(value.x)>) format = "F2";
        std::string text;
        for (int i = 0; i < T::length(); ++i) text += (i ? ", " : "(") + ToText(value[i], format, Culture::Invariant());
        return text + ")";
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else {
        return value.ToString();
    }
}

template <class T>
std::string ToInvariantText(const T& value, std::string_view format = {}) {
    return ToText(value, format, Culture::Invariant());
}

/// Refers to one argument of a pattern, of any type that `ToText` takes. It must not outlive that argument.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : value(&value), write(&Write<T>) {}

    std::string Text(std::string_view format, const Culture& culture) const { return write(value, format, culture); }

private:
    template <class T>
    static std::string Write(const void* value, std::string_view format, const Culture& culture) {
        return ToText(*static_cast<const T*>(value), format, culture);
    }

    const void* value;
    std::string (*write)(const void*, std::string_view, const Culture&);
};

/// `Format` for a number of arguments that is known only at run time.
std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args);
std::string FormatList(std::string_view pattern, std::span<const std::string> args);

/// Fills the places "{index}", "{index:format}" and "{index,width:format}" of `pattern`; "{{" and "}}" are braces.
/// Throws `FormatError` for a malformed pattern and for an index that has no argument.
template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    return FormatList(culture, pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

/// In the current culture: for what a person reads.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Format(Culture::Current(), pattern, args...);
}

/// For what is stored, sent or parsed back.
template <class... Args>
std::string FormatInvariant(std::string_view pattern, const Args&... args) {
    return Format(Culture::Invariant(), pattern, args...);
}

} // namespace Engine
