#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Gives an enumeration's values their names, for templates and for `EnumName`. Write it after the enumeration (after
/// its class, for a nested one), in the same namespace: `ENGINE_ENUM(Tweener::Style, Once, Loop, PingPong)`.
#define ENGINE_ENUM(Type, ...)                                                          \
    [[maybe_unused]] inline const ::Engine::EnumTable<Type>& EnumEntries(Type) {        \
        using enum Type;                                                                \
        static const auto table = ::Engine::MakeEnumTable(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                                   \
    }

namespace Engine {

template <class E>
using EnumTable = std::vector<std::pair<E, std::string_view>>;

template <class E>
concept NamedEnum = requires(E value) {
    EnumEntries(value);
};

template <class E>
EnumTable<E> MakeEnumTable(std::string_view names, std::initializer_list<E> values) {
    EnumTable<E> table;
    for (E value : values) {
        names.remove_prefix(names.find_first_not_of(", "));
        table.emplace_back(value, names.substr(0, names.find(',')));
        names.remove_prefix(table.back().second.size());
    }
    return table;
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (auto [listed, name] : EnumEntries(value))
        if (listed == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (auto [value, name] : EnumEntries(E{}))
        if (name == text) return value;
    return std::nullopt;
}

} // namespace Engine
