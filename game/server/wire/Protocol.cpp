/*
 * Builds the enciphered form that each request carries, and reads the envelope that comes back. A
 * form holds the version in clear, the client's context in "_u" and the operation's parameters in
 * "_p". ReadEnvelope checks a reply in stages, from outer JSON through result code and cipher text
 * to inner JSON, and throws at the first that fails. GetResponseState then sorts what the
 * completion handler received into a state. The session's token is kept both in memory and in the
 * encrypted preferences.
 */
#include "game/server/wire/Protocol.h"

#include <algorithm>
#include <stdexcept>

#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/convert/JsonObjectExtensions.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "game/server/AuthService.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/server/wire/ApiException.h"
#include "platform/base/Config.h"
#include "platform/base/text/Text.h"
#include "platform/io/Base64.h"
#include "platform/io/Rijndael256.h"
#include "platform/scene/Application.h"

namespace GameService {
namespace {

using namespace Engine;
using namespace Tavrin;

constexpr const char* LAST_TOKEN_KEY = "__LAST_HASH_ID";
constexpr int CODE_BAD_BODY = 400;
constexpr int CODE_ACCESS_DENIED = 405;
constexpr int CODE_UPDATE_CLIENT = 423;
constexpr int FIRST_SERVER_CODE = 500;

constexpr size_t BODY_KEY_LENGTH = 16;

std::string BodyCipherKey() {
    std::string key = Config::Text("ENC_SALT");
    if (key.size() != BODY_KEY_LENGTH || !std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; }))
        throw std::runtime_error("The setting ENC_SALT must be 16 printable ASCII characters");
    return key;
}

Rijndael256 BodyCipher() {
    return Rijndael256(BodyCipherKey());
}

// Falls back twice: to the session's token when nothing is saved, and to the saved text itself
// when it cannot be deciphered.
std::string StoredToken() {
    const std::string stored = EncryptedPlayerPrefs::GetString(LAST_TOKEN_KEY, "");
    if (stored.empty()) return token;
    try {
        return ConvertUtil::DecryptData(stored);
    } catch (const std::exception&) {
        return stored;
    }
}

// RequestBody puts "&" before each pair, so "&a=1&b=2" becomes "a=1&b=2". The check for empty text
// is needed because substr(1) would throw on it.
std::string WithoutLeadingSeparator(const RequestBody& body) {
    return body.ToString().empty() ? "" : body.ToString().substr(1);
}

std::string ClientContext() {
    return WithoutLeadingSeparator(RequestBody()
                                       .Add("market", 1)
                                       .Add("os_type", DeviceUtil::GetDeviceType())
                                       .Add("country", DeviceUtil::GetCountryCode())
                                       .Add("language", DeviceUtil::GetLanguageCode())
                                       .Add("vesion", Application::version())
                                       .Add("uid", AuthService::lastPlayerId())
                                       .Add("hid", StoredToken()));
}

bool LooksLikeJson(std::string_view text) {
    return text.starts_with('{') || text.starts_with('[');
}

/// Null unless the text begins with a complete object.
Json ReadObject(std::string_view text) {
    return text.starts_with('{') ? JsonObjectExtensions::Parse(text) : nullptr;
}

// A failure to decipher becomes an empty text, which ReadEnvelope then refuses as a "Parse Error"
// with its own code.
std::string DecipheredOrNothing(std::string_view cipherText) {
    try {
        return DecryptData(cipherText);
    } catch (const std::runtime_error&) {
        return "";
    }
}

} // namespace

void CheckBodyCipherKey() {
    // Called just for the exception; the key is discarded.
    BodyCipherKey();
}

std::string EncryptData(std::string_view text) {
    return Base64::ToWebSafe(Base64::Encode(BodyCipher().Encrypt(text)));
}

std::string DecryptData(std::string_view cipherText) {
    const auto bytes = Base64::Decode(Base64::FromWebSafe(std::string(cipherText)));
    if (!bytes) throw std::runtime_error("The cipher text is not Base64");
    return std::string(Text::Trim(BodyCipher().Decrypt(*bytes)));
}

HttpForm CreateForm(const RequestBody& body, bool withToken) {
    // The body keeps its leading "&" here, since it joins on to the token: "token=T" and "&a=1"
    // give "token=T&a=1".
    const std::string params = withToken ? WithoutLeadingSeparator(RequestBody().Add("token", token)) + body.ToString()
                                         : WithoutLeadingSeparator(body);
    HttpForm form;
    form.AddField("cv", Application::version()).AddField("_u", EncryptData(ClientContext()));
    return form.AddField("_p", EncryptData(params));
}

bool HasStoredToken() {
    return EncryptedPlayerPrefs::HasKey(LAST_TOKEN_KEY) && !EncryptedPlayerPrefs::GetString(LAST_TOKEN_KEY).empty();
}

void StoreToken(const std::string& value) {
    token = value;
    EncryptedPlayerPrefs::SetString(LAST_TOKEN_KEY, ConvertUtil::EncryptData(value));
}

Json ReadEnvelope(std::string_view reply, DumpLog& dump) {
    const std::string raw(Text::Trim(reply));
    // The verdict and the reply replace the bare text recorded below. `failure` keeps its own type
    // through the generic parameter, so an ApiException is still caught as one.
    const auto refuse = [&](const std::string& verdict, const auto& failure) {
        dump.AppendResponse(verdict + ":\n" + raw);
        throw failure;
    };
    // Recorded before any check, so the dump holds the reply even if parsing throws.
    dump.AppendResponse(raw);

    if (!LooksLikeJson(raw)) refuse("Format Error", std::runtime_error("Format Error: raw, " + raw));
    Json envelope = ReadObject(raw);
    // A reply that starts with "[" passes the check above but is stopped here, as ReadObject
    // answers null for it.
    if (!envelope.is_object()) throw std::runtime_error("The reply is not a JSON object");

    // Code 0 means success; any other is a refusal, with "-" as its message if "e" is missing.
    if (const int code = ReplyFields::Int(envelope, "c"); code != 0)
        refuse("ResCode Error", ApiException(code, envelope.contains("e") ? ReplyFields::Text(envelope, "e") : "-"));

    const std::string cipherText = ReplyFields::Text(envelope, "b");
    envelope.erase("b");
    if (cipherText.empty())
        refuse("Data Error", ApiException(CODE_BAD_BODY, "Data Error: encoded body is null, " + raw));

    const std::string text = DecipheredOrNothing(Text::Trim(cipherText));
    if (!LooksLikeJson(text)) refuse("Parse Error", ApiException(CODE_BAD_BODY, "Parse Error: decoded body, " + text));
    envelope["body"] = ReadObject(text);
    return envelope;
}

ResponseState GetResponseState(const Json& received) {
    // Null is what Api passes on when no usable reply came.
    if (!received.is_object() || received.empty()) return ResponseState::NETWORK_ERROR;
    if (!received.contains("code")) return received.contains("body") ? ResponseState::OK : ResponseState::REQUEST_ERROR;
    const int code = ReplyFields::Int(received, "code");
    // These two codes lie below 500, so they must be picked out before the range check. Of the
    // others, 499 is a request error and 500 a server error.
    if (code == CODE_ACCESS_DENIED) return ResponseState::ACCESS_DENIED;
    if (code == CODE_UPDATE_CLIENT) return ResponseState::UPDATE_CLIENT;
    return code < FIRST_SERVER_CODE ? ResponseState::REQUEST_ERROR : ResponseState::SERVER_ERROR;
}

} // namespace GameService
