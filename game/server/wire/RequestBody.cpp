/*
 * Appends each pair to one growing text, escaping the characters that would break its structure.
 */
#include "game/server/wire/RequestBody.h"

#include "platform/base/text/Format.h"

namespace {

void AppendEscaped(std::string& text, std::string_view part) {
    for (char c : part) {
        switch (c) {
            // "%" is escaped too, or a literal "%26" in a value would be read back as "&".
            case '%': text += "%25"; break;
            case '&': text += "%26"; break;
            case '=': text += "%3D"; break;
            default: text += c;
        }
    }
}

} // namespace

RequestBody& RequestBody::Add(std::string_view key, std::string_view value) {
    // The separator is appended first and unescaped; then the key "a=b" follows as "a%3Db".
    AppendEscaped(encBody += '&', key);
    AppendEscaped(encBody += '=', value);
    return *this;
}

RequestBody& RequestBody::Add(std::string_view key, int value) {
    return Add(key, std::to_string(value));
}

RequestBody& RequestBody::Add(std::string_view key, float value) {
    return Add(key, Engine::ToInvariantText(value));
}
