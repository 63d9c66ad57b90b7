#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

/// Digests, enciphered texts and Base64. "Safe" Base64 writes "+", "/" and "=" as "-", "_" and ",".
namespace Tavrin::ConvertUtil {

/// 32 lower-case hexadecimal digits.
std::string MD5(std::string_view data);
std::string MD5(std::istream& data);
std::string MD5Sum(std::string_view data);
/// The first four bytes of the digest, as a little-endian number.
int MD5HashToInt(std::string_view input);

/// AES-256-CBC, as Base64. With an empty `iv` a random one is drawn and travels in front: "<iv>|<cipher text>".
/// The empty text stays empty.
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv = {}, bool safeBase64 = true);
/// Throws `Engine::FormatError` for a malformed text, and `Engine::Crypto::Error` for one that does not decipher.
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv = {}, bool safeBase64 = true);
/// The same under the framework's key (see `KeySettings`).
std::string EncryptData(std::string_view data, std::string_view iv = {}, bool safeBase64 = true);
std::string DecryptData(std::string_view data, std::string_view iv = {}, bool safeBase64 = true);

std::string StringToBase64(std::string_view data, bool safeBase64 = true);
/// Throws `Engine::FormatError` for a text that is not Base64.
std::string Base64ToString(std::string_view data, bool safeBase64 = true);
std::string StringToWebSafeBase64(std::string_view data);
std::string Base64ToWebSafeBase64(std::string_view data);
std::string JsonToBase64(const Engine::Json& data);

/// "User#", the first three characters of the id and its last four; as many as there are of a shorter id.
std::string CreateNick(std::string_view pid);

float ConvertSpeedH2M(float kmsSpeed);
float ConvertSpeedM2H(float blockSpeed);

} // namespace Tavrin::ConvertUtil
