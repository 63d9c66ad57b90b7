/*
 * Adds flag bits to enum values through their underlying integers, usable at compile time.
 */
#pragma once

#include <type_traits>

namespace Tavrin::EnumExtension {

template <class E>
requires std::is_enum_v<E>
constexpr E SetFlag(E flags, E flag) {
    return E(std::underlying_type_t<E>(flags) | std::underlying_type_t<E>(flag));
}

} // namespace Tavrin::EnumExtension
