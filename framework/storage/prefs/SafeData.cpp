#include "framework/storage/prefs/SafeData.h"

#include <optional>

#include "framework/storage/KeySettings.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/storage/prefs/StoredNumber.h"
#include "platform/base/BigInt.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"

namespace Tavrin::SafeData {
namespace {

namespace Prefs = EncryptedPlayerPrefs;

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "1" : "0";
    else
        return Engine::ToText(value, std::same_as<T, double> ? "0.000" : "");
}

template <class T>
T ParseValue(const std::string& text) {
    if constexpr (std::same_as<T, std::string>)
        return text;
    else if constexpr (std::same_as<T, bool>)
        return ParseValue<int>(text) == 1;
    else if constexpr (std::same_as<T, Engine::BigInt>)
        return Engine::ParseBigInt(StoredNumber::ToInvariant(text), Engine::Culture::Invariant());
    else
        return Engine::Parse<T>(StoredNumber::ToInvariant(text), Engine::Culture::Invariant());
}

std::optional<std::string> LoadDeciphered(std::string_view key) {
    const std::string stored = Prefs::GetString(key);
    if (stored.empty()) return std::nullopt;
    try {
        return ConvertUtil::DecryptData(stored, KeySettings::TAVRIN_AES_IV(), false);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void StoreEnciphered(std::string_view key, const std::string& text) {
    try {
        Prefs::SetString(key, ConvertUtil::EncryptData(text, KeySettings::TAVRIN_AES_IV(), false));
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::Format("[TAVRIN::SafeData] Set:: {0} was not stored: {1}", key, error.what()));
    }
}

} // namespace

template <class T>
T Get(std::string_view key, T value, SyncMode mode) {
    if (mode == SyncMode::None) return value;
    if (mode == SyncMode::Encrypt) return ParseValue<T>(LoadDeciphered(key).value_or(ValueText(value)));

    if constexpr (std::same_as<T, int>)
        return Prefs::GetInt(key, value);
    else if constexpr (std::same_as<T, float>)
        return Prefs::GetFloat(key, value);
    else if constexpr (std::same_as<T, bool>)
        return Prefs::GetBool(key, value);
    else
        return ParseValue<T>(Prefs::GetString(key, ValueText(value)));
}

template <class T>
void Set(std::string_view key, T value, SyncMode mode) {
    if (mode == SyncMode::None) return;
    if (mode == SyncMode::Encrypt) return StoreEnciphered(key, ValueText(value));

    if constexpr (std::same_as<T, int> || std::same_as<T, bool>)
        Prefs::SetInt(key, value);
    else if constexpr (std::same_as<T, float>)
        Prefs::SetFloat(key, value);
    else
        Prefs::SetString(key, ValueText(value));
}

#define INSTANTIATE_KIND(T)                        \
    template T Get(std::string_view, T, SyncMode); \
    template void Set(std::string_view, T, SyncMode)
INSTANTIATE_KIND(int);
INSTANTIATE_KIND(bool);
INSTANTIATE_KIND(float);
INSTANTIATE_KIND(double);
INSTANTIATE_KIND(Engine::BigInt);
INSTANTIATE_KIND(std::string);
#undef INSTANTIATE_KIND

} // namespace Tavrin::SafeData
