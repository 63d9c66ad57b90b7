/*
 * Opens a request form into two `Params` and packs the replies. `Read` checks the size and the
 * number of fields before it parses, then sends both enciphered fields through `Decipher`.
 * `Accept` enciphers with the same key, while `Refuse` writes plain JSON and needs none.
 */
#include "backend/wire/Wire.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/io/Base64.h"
#include "platform/io/HttpForm.h"

namespace Backend {
namespace {

using namespace Engine;

constexpr int MOST_FORM_FIELDS = 16;

std::string_view CheckedKey(std::string_view key) {
    if (key.size() != 16) throw std::runtime_error("ENC_SALT must have 16 characters");
    return key;
}

} // namespace

Wire::Wire(std::string_view key) : cipher(CheckedKey(key)) {}

Request Wire::Read(std::string_view form) const {
    Require(form.size() <= LARGEST_FORM, Code::TOO_LARGE, "the form is too large");
    Require(std::ranges::count(form, '&') < MOST_FORM_FIELDS, Code::MALFORMED, "too many fields");
    const HttpForm fields = HttpForm::Parse(form);
    const auto version = fields.Find("cv"), context = fields.Find("_u"), params = fields.Find("_p");
    Require(version && context && params, Code::MALFORMED, "a field is missing");
    return {*version, Decipher(*context), Decipher(*params)};
}

Params Wire::Decipher(std::string field) const {
    const auto bytes = Base64::Decode(Base64::FromWebSafe(std::move(field)));
    Require(bytes && bytes->size() % Rijndael256::BLOCK_SIZE == 0, Code::MALFORMED, "a field does not decipher");
    std::string text = cipher.Decrypt(*bytes);
    // Trailing zero bytes would otherwise end up in the last value. If the text is all zeros, the
    // search gives npos, npos + 1 wraps to 0, and everything is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return Params(text);
}

std::string Wire::Accept(const Json& body) const {
    // Base64 needs no JSON escaping, so the body is spliced in as it is.
    return R"({"c":0,"e":"","b":")" + Base64::ToWebSafe(Base64::Encode(cipher.Encrypt(body.dump()))) + "\"}";
}

std::string Wire::Refuse(const Refusal& refusal) {
    return Json{{"c", int(refusal.code)}, {"e", refusal.what()}}.dump();
}

} // namespace Backend
