#pragma once

#include <any>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "framework/storage/convert/ObjectExtension.h"
#include "platform/base/text/Format.h"

namespace Tavrin {

class NumericTypeExpectedException : public std::logic_error {
public:
    explicit NumericTypeExpectedException(const std::string& message = "A numeric type was expected.")
        : logic_error(message) {}
};

/// Wraps a number. Two wrappers are equal when neither is less, so NaN equals everything.
template <class T = void>
class NumericType {
public:
    explicit NumericType(T obj) : value(std::move(obj)) {
        if (!ObjectExtension::IsNumbericType<T>())
            throw NumericTypeExpectedException(
                "The type inputted into the NumericType generic must be a numeric type.");
    }

    T GetValue() const { return value; }
    std::any GetValueAsObject() const { return value; }
    const std::type_info& type() const { return typeid(T); }
    void SetValue(T newValue) { value = newValue; }

    size_t GetHashCode() const { return std::hash<T>()(value); }
    std::string ToString() const { return Engine::ToText(value); }

    std::weak_ordering operator<=>(const NumericType& other) const {
        return (value > other.value) <=> (value < other.value);
    }
    bool operator==(const NumericType& other) const { return *this <=> other == 0; }

private:
    T value;
};

/// Wraps a number whose type is known only at run time. It is compared as the type that it was made with: when either
/// side now holds another, comparing throws `std::bad_variant_access`.
template <>
class NumericType<void> {
public:
    using Number = std::variant<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
                                long double>;

    template <class T>
    explicit NumericType(const T& obj)
        : value(AsNumber(obj)),
          typeIndex(value.index()),
          typeInfo(std::visit([](auto number) { return &typeid(number); }, value)) {}

    const Number& GetValue() const { return value; }
    /// The type of the number it was made with, which a later `SetValue` does not change.
    const std::type_info& type() const { return *typeInfo; }
    template <class T>
    void SetValue(const T& newValue) {
        value = AsNumber(newValue);
    }

    size_t GetHashCode() const { return std::hash<Number>()(value); }
    std::string ToString() const {
        return std::visit([](auto number) { return Engine::ToText(number); }, value);
    }

    std::weak_ordering operator<=>(const NumericType& other) const {
        if (value.index() != typeIndex || other.value.index() != typeIndex) throw std::bad_variant_access();
        return (value > other.value) <=> (value < other.value);
    }
    bool operator==(const NumericType& other) const { return *this <=> other == 0; }

private:
    template <class T>
    static Number AsNumber(const T& obj) {
        if constexpr (std::is_enum_v<T>)
            return std::underlying_type_t<T>(obj);
        else if constexpr (ObjectExtension::IsNumbericType<T>() || std::same_as<T, Number>)
            return obj;
        else
            throw NumericTypeExpectedException("The type of object in the NumericType constructor must be numeric.");
    }

    Number value;
    size_t typeIndex;
    const std::type_info* typeInfo;
};

} // namespace Tavrin
