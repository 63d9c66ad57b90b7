#pragma once

#include <string_view>

#include "platform/io/Preferences.h"

/// Flags in the raw preference store, with no integrity record.
namespace Tavrin::PlayerPrefsExtension {

inline void SetBool(std::string_view key, bool value) {
    Engine::Preferences::SetInt(key, value);
}

inline bool GetBool(std::string_view key, bool defaultValue = false) {
    return Engine::Preferences::HasKey(key) ? Engine::Preferences::GetInt(key) == 1 : defaultValue;
}

} // namespace Tavrin::PlayerPrefsExtension
