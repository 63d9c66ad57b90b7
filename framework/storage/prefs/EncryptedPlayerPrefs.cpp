#include "framework/storage/prefs/EncryptedPlayerPrefs.h"

#include <algorithm>

#include "framework/storage/KeySettings.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/StoredNumber.h"
#include "platform/base/text/Format.h"
#include "platform/io/Preferences.h"

namespace Tavrin::EncryptedPlayerPrefs {
namespace {

namespace Preferences = Engine::Preferences;

/// Made afresh each time, so that it follows the new identifier that an install gets after `DeleteAll`.
std::string PRIVATE_KEY() {
    return KeySettings::TAVRIN_PREFS_KEY() + DeviceUtil::GetUniqueIdentifier();
}

std::string Record(std::string_view key, std::string_view type, std::string_view value) {
    return ConvertUtil::MD5Sum(Engine::FormatInvariant(ENC_DATA_FORMAT, key, type, PRIVATE_KEY(), value));
}

void SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
    Preferences::SetString(RecordKey(key), Record(key, type, value));
}

/// A number's record covers its text in the culture of the day on which it was written.
template <class Number>
bool CheckNumber(std::string_view key, std::string_view type, Number value) {
    const auto matchesIn = [&](const Engine::Culture& culture) {
        return CheckEncryption(key, type, Engine::ToText(value, {}, culture));
    };
    return matchesIn(Engine::Culture::Current()) || std::ranges::any_of(StoredNumber::cultures(), matchesIn);
}

} // namespace

bool HasKey(std::string_view key) {
    return Preferences::HasKey(key) && Preferences::HasKey(RecordKey(key));
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Preferences::DeleteKey(RecordKey(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    if (!HasKey(key)) return SetString(key, defaultValue);
    const std::string value = Preferences::GetString(key);
    return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

std::string SetString(std::string_view key, std::string_view value) {
    SaveEncryption(key, "string", value);
    Preferences::SetString(key, value);
    return std::string(value);
}

int GetInt(std::string_view key, int defaultValue) {
    if (!HasKey(key)) return SetInt(key, defaultValue);
    const int value = Preferences::GetInt(key);
    return CheckNumber(key, "int", value) ? value : defaultValue;
}

int SetInt(std::string_view key, int value) {
    SaveEncryption(key, "int", Engine::ToText(value));
    Preferences::SetInt(key, value);
    return value;
}

float GetFloat(std::string_view key, float defaultValue) {
    if (!HasKey(key)) return SetFloat(key, defaultValue);
    const float value = Preferences::GetFloat(key);
    return CheckNumber(key, "float", value) ? value : defaultValue;
}

float SetFloat(std::string_view key, float value) {
    SaveEncryption(key, "float", Engine::ToText(value));
    Preferences::SetFloat(key, value);
    return value;
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue) == 1;
}

bool SetBool(std::string_view key, bool value) {
    SetInt(key, value);
    return value;
}

Engine::DateTime GetDateTime(std::string_view key, Engine::DateTime defaultValue) {
    if (!HasKey(key)) return SetDateTime(key, defaultValue);
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : Engine::DateTime::ParseRoundTrip(text);
}

Engine::DateTime SetDateTime(std::string_view key, Engine::DateTime value) {
    SetString(key, value.ToString("o"));
    return value;
}

Engine::TimeSpan GetTimeSpan(std::string_view key, Engine::TimeSpan defaultValue) {
    if (!HasKey(key)) return SetTimeSpan(key, defaultValue);
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : Engine::TimeSpan::Parse(text);
}

Engine::TimeSpan SetTimeSpan(std::string_view key, Engine::TimeSpan value) {
    SetString(key, value.ToString());
    return value;
}

bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
    return Preferences::GetString(RecordKey(key)) == Record(key, type, value);
}

bool IsEncryptedKey(std::string_view key) {
    return key.ends_with(ENC_KEY_SUFFIX);
}

std::string DecryptKey(std::string_view key) {
    return std::string(key.substr(0, key.find(ENC_KEY_SUFFIX_SPLIT)));
}

std::string RecordKey(std::string_view key) {
    return Engine::FormatInvariant(ENC_KEY_FORMAT, key, ENC_KEY_SUFFIX);
}

} // namespace Tavrin::EncryptedPlayerPrefs
