#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/storage/convert/ReflectionUtil.h"

namespace Tavrin {

struct FieldNotFoundException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct PropertyNotFoundException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct PropertyOrFieldNotFoundException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What kind of member something is, and which kinds a lookup finds.
namespace MemberFlags {
inline constexpr int INSTANCE = 4;
inline constexpr int STATIC = 8;
inline constexpr int PUBLIC = 16;
inline constexpr int NON_PUBLIC = 32;
inline constexpr int DEFAULT = INSTANCE | PUBLIC | NON_PUBLIC;
} // namespace MemberFlags

class MemberList;

/// An object whose members can be read by name. It lists the ones that it is willing to show:
///
///     void ListMembers(MemberList& members) const override {
///         members.Field("level", level);
///         members.Property("isBoss", [this] { return isBoss(); });
///     }
class Reflectable {
public:
    virtual ~Reflectable() = default;
    virtual void ListMembers(MemberList& members) const = 0;
};

/// Named getters. A member that is `Reflectable`, or points to something that is, reads as a `const Reflectable*`.
class MemberList {
public:
    struct Member {
        std::string name;
        int flags;
        std::function<std::any()> read;
    };

    template <class T>
    void Field(std::string name, const T& field, int flags = MemberFlags::INSTANCE | MemberFlags::PUBLIC) {
        fields.push_back({std::move(name), flags, [&field] { return Box(field); }});
    }

    template <std::invocable Getter>
    void Property(std::string name, Getter getter, int flags = MemberFlags::INSTANCE | MemberFlags::PUBLIC) {
        static_assert(!std::derived_from<decltype(getter()), Reflectable>, "Answer a pointer: a copy would dangle");
        properties.push_back({std::move(name), flags, [getter] { return Box(getter()); }});
    }

    std::vector<Member> fields;
    std::vector<Member> properties;

private:
    template <class T>
    static std::any Box(const T& value) {
        if constexpr (std::derived_from<T, Reflectable>)
            return static_cast<const Reflectable*>(&value);
        else if constexpr (requires { static_cast<const Reflectable&>(*value); })
            return value ? Box(*value) : std::any();
        else
            return value;
    }
};

/// Reads the members of a `Reflectable` by name. A value of another type than `T` throws `InvalidCastException`.
namespace ObjectExtension {

/// True for the integer and floating-point types and for enumerations; false for bool and characters.
template <class T>
constexpr bool IsNumbericType() {
    using U = std::remove_cvref_t<T>;
    constexpr bool isCharacter = std::same_as<U, char> || std::same_as<U, wchar_t> || std::same_as<U, char8_t> ||
                                 std::same_as<U, char16_t> || std::same_as<U, char32_t>;
    return std::is_enum_v<U> || (std::is_arithmetic_v<U> && !std::same_as<U, bool> && !isCharacter);
}

template <class T>
constexpr bool IsNumbericType(const T&) {
    return IsNumbericType<T>();
}

std::any GetField(const Reflectable& object, std::string_view name, int flags = MemberFlags::DEFAULT);
std::any GetProperty(const Reflectable& object, std::string_view name, int flags = MemberFlags::DEFAULT);
std::any GetFieldOrProperty(const Reflectable& object, std::string_view name, int flags = MemberFlags::DEFAULT);
/// Follows a path such as "owner.stats.level".
std::any GetNestedObject(const Reflectable& object, std::string_view path);

template <class T>
T GetField(const Reflectable& object, std::string_view name, int flags = MemberFlags::DEFAULT) {
    return ReflectionUtil::Cast<T>(GetField(object, name, flags));
}

template <class T>
T GetProperty(const Reflectable& object, std::string_view name, int flags = MemberFlags::DEFAULT) {
    return ReflectionUtil::Cast<T>(GetProperty(object, name, flags));
}

template <class T>
T GetFieldOrProperty(const Reflectable& object, std::string_view name, int flags = MemberFlags::DEFAULT) {
    return ReflectionUtil::Cast<T>(GetFieldOrProperty(object, name, flags));
}

template <class T>
T GetNestedObject(const Reflectable& object, std::string_view path) {
    return ReflectionUtil::Cast<T>(GetNestedObject(object, path));
}

} // namespace ObjectExtension
} // namespace Tavrin
