#pragma once

#include <string>
#include <string_view>

#include "platform/base/text/DateTime.h"
#include "platform/base/text/TimeSpan.h"

/// The protected preference store. PreferenceArrays.h adds sequences, vectors and colours to it.
///
/// A value is stored in the clear. Beside it lies its integrity record, a digest over key, type, value and a secret of
/// this install, which shows up whatever was written from outside. Reading a key that lacks its value or its record
/// stores the default; reading one whose record does not match answers the default and changes nothing.
/// Setters answer the value that they were given. Main thread only.
namespace Tavrin::EncryptedPlayerPrefs {

inline constexpr std::string_view ENC_KEY_SUFFIX = "dbl_tq";
inline constexpr std::string_view ENC_KEY_SUFFIX_SPLIT = "_dbl_tq";
/// Where a key's record lies: the key, then `ENC_KEY_SUFFIX`.
inline constexpr std::string_view ENC_KEY_FORMAT = "{0}_{1}";
/// What a record digests: key, type, the install's secret and the value's text.
inline constexpr std::string_view ENC_DATA_FORMAT = "{0}_{1}_{2}_{3}";

/// True when both the value and its record exist.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Clears the unprotected entries too, the install's identifier among them.
void DeleteAll();

std::string GetString(std::string_view key, std::string_view defaultValue = "");
std::string SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int defaultValue = 0);
int SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
float SetFloat(std::string_view key, float value);
/// Stored as the integer 1 or 0.
bool GetBool(std::string_view key, bool defaultValue = false);
bool SetBool(std::string_view key, bool value);

/// Stored as text. The getters throw `Engine::FormatError` when the key holds some other text.
Engine::DateTime GetDateTime(std::string_view key, Engine::DateTime defaultValue = {});
Engine::DateTime SetDateTime(std::string_view key, Engine::DateTime value);
Engine::TimeSpan GetTimeSpan(std::string_view key, Engine::TimeSpan defaultValue = {});
Engine::TimeSpan SetTimeSpan(std::string_view key, Engine::TimeSpan value);

/// Whether the key's record is that of this value text, as a "string", an "int" or a "float".
bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
/// Whether the key names a record.
bool IsEncryptedKey(std::string_view key);
/// The key that a record's key belongs to.
std::string DecryptKey(std::string_view key);
/// Where the record of a key lies.
std::string RecordKey(std::string_view key);

} // namespace Tavrin::EncryptedPlayerPrefs
