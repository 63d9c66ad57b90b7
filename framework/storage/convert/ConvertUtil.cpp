/*
 * Joins the platform's digest, cipher and Base64 routines into helpers that take and return text.
 * Enciphering runs AES first and Base64 second, and deciphering goes the other way, so both sides
 * must agree on the key, the vector and the Base64 alphabet. The variants without a key parameter
 * read it from `KeySettings` at each call, and throw when that setting does not fit.
 */
#include "framework/storage/convert/ConvertUtil.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <iterator>

#include "framework/storage/KeySettings.h"
#include "framework/storage/convert/JsonObjectExtensions.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"
#include "platform/io/Base64.h"
#include "platform/io/Crypto.h"

namespace Tavrin::ConvertUtil {
namespace {

namespace Crypto = Engine::Crypto;

std::string RandomIvWithoutZeros() {
    std::string iv;
    // A draw with a zero byte is thrown away whole. That happens to about 6 in 100, so the loop
    // seldom runs twice.
    do iv = Crypto::RandomBytes(16);
    while (iv.find('\0') != iv.npos);
    return iv;
}

} // namespace

std::string MD5(std::string_view data) {
    return Crypto::Hex(Crypto::Md5(data));
}

std::string MD5(std::istream& data) {
    // Reads from the stream's current position to its end and holds all of it in memory.
    return MD5(std::string(std::istreambuf_iterator<char>(data), {}));
}

std::string MD5Sum(std::string_view data) {
    return MD5(data);
}

int MD5HashToInt(std::string_view input) {
    const std::string digest = Crypto::Md5(input);
    uint32_t number = 0;
    // Starts from the fourth byte, so the first ends up lowest: 01 02 03 04 gives 0x04030201, or
    // 67305985. The cast to `uint8_t` keeps a byte above 0x7F from spreading its sign over the
    // higher bits.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<uint8_t>(digest[i]);
    return static_cast<int>(number);
}

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64) {
    if (data.empty()) return "";
    // A vector from the caller is not written into the result, so `Decrypt` has to be given the
    // same one.
    if (!iv.empty()) return StringToBase64(Crypto::AesEncrypt(data, key, iv), safeBase64);
    const std::string freshIv = RandomIvWithoutZeros();
    // The inner call has a vector of 16 bytes and so takes the branch above. "|" is in neither
    // Base64 alphabet, which makes the split in `Decrypt` unambiguous.
    return StringToBase64(freshIv, safeBase64) + "|" + Encrypt(data, key, freshIv, safeBase64);
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64) {
    if (data.empty()) return "";
    // Here the whole text is taken as cipher text; one that brings its own vector must come with
    // `iv` empty.
    if (!iv.empty()) return Crypto::AesDecrypt(Base64ToString(data, safeBase64), key, iv);
    const std::vector<std::string> pieces = Engine::Text::Split(data, "|");
    if (pieces.size() < 2) throw Engine::FormatError("The enciphered text has no initialisation vector");
    return Crypto::AesDecrypt(Base64ToString(pieces[1], safeBase64), key, Base64ToString(pieces[0], safeBase64));
}

std::string EncryptData(std::string_view data, std::string_view iv, bool safeBase64) {
    return Encrypt(data, KeySettings::TAVRIN_AES_KEY(), iv, safeBase64);
}

std::string DecryptData(std::string_view data, std::string_view iv, bool safeBase64) {
    return Decrypt(data, KeySettings::TAVRIN_AES_KEY(), iv, safeBase64);
}

std::string StringToBase64(std::string_view data, bool safeBase64) {
    const std::string text = Engine::Base64::Encode(data);
    return safeBase64 ? Base64ToWebSafeBase64(text) : text;
}

std::string Base64ToString(std::string_view data, bool safeBase64) {
    const std::string text(data);
    std::optional<std::string> bytes = Engine::Base64::Decode(safeBase64 ? Engine::Base64::FromWebSafe(text) : text);
    if (!bytes) throw Engine::FormatError("The text is not Base64");
    return std::move(*bytes);
}

std::string StringToWebSafeBase64(std::string_view data) {
    return StringToBase64(data, true);
}

std::string Base64ToWebSafeBase64(std::string_view data) {
    return Engine::Base64::ToWebSafe(std::string(data));
}

std::string JsonToBase64(const Engine::Json& data) {
    return StringToWebSafeBase64(JsonObjectExtensions::Stringify(data));
}

std::string CreateNick(std::string_view pid) {
    // Counts in code points, so that no letter of several bytes is cut apart. The two ends may
    // overlap: "abcde" becomes "User#abcbcde".
    const std::u32string id = Engine::Text::ToCodePoints(pid);
    return "User#" +
           Engine::Text::FromCodePoints(id.substr(0, 3) + id.substr(id.size() - std::min<size_t>(id.size(), 4)));
}

// `ConvertSpeedM2H` is the inverse: 60 becomes 2 here, and 2 becomes 60 there.
float ConvertSpeedH2M(float kmsSpeed) {
    return kmsSpeed * 4 / 120;
}

float ConvertSpeedM2H(float blockSpeed) {
    return blockSpeed * 120 * 0.25f;
}

} // namespace Tavrin::ConvertUtil
