#pragma once

#include <string_view>
#include <type_traits>

#include "framework/core/collections/ListExtension.h"

/// Forgiving reads of any map.
namespace Tavrin::DictionaryExtension {

using ListExtension::IsNullOrEmpty;

/// Whether a value counts as missing: an empty text, or an empty pointer, handle, optional or JSON value.
template <class V>
bool IsBlank(const V& value) {
    if constexpr (requires { value.is_null(); })
        return value.is_null() || value == "";
    else if constexpr (requires { *value; })
        return !value || IsBlank(*value);
    else if constexpr (std::is_convertible_v<V, std::string_view>)
        return std::string_view(value).empty();
    else
        return false;
}

/// True when the key is there with a value that is not blank.
template <class Map, class Key>
bool Has(const Map& dictionary, const Key& key) {
    const auto entry = dictionary.find(key);
    return entry != dictionary.end() && !IsBlank(entry->second);
}

template <class Map, class Key>
typename Map::mapped_type Get(const Map& dictionary, const Key& key, typename Map::mapped_type defaultValue = {}) {
    const auto entry = dictionary.find(key);
    return entry != dictionary.end() ? entry->second : defaultValue;
}

} // namespace Tavrin::DictionaryExtension
