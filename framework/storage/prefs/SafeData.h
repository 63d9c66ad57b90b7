#pragma once

#include <string>
#include <string_view>

/// Loads and stores the guarded values. `T` is `int`, `bool`, `float`, `double` (kept to three decimals),
/// `Engine::BigInt` or `std::string`.
namespace Tavrin::SafeData {

enum class SyncMode {
    /// In memory only.
    None,
    /// As a protected preference.
    Normal,
    /// As a protected preference that holds the enciphered text of the value.
    Encrypt,
};

/// `value` is the default, also for a text that does not decipher. A text that is no `T` throws the parser's error.
template <class T>
T Get(std::string_view key, T value, SyncMode mode);

/// When the value cannot be enciphered that is logged, and the stored one stays.
template <class T>
void Set(std::string_view key, T value, SyncMode mode);

inline std::string Get(std::string_view key, const char* value, SyncMode mode) {
    return Get(key, std::string(value), mode);
}

inline void Set(std::string_view key, const char* value, SyncMode mode) {
    Set(key, std::string(value), mode);
}

} // namespace Tavrin::SafeData
