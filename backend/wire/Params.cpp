/*
 * Splits a deciphered text into a map of unescaped keys and values, and answers lookups from it.
 * The constructor refuses malformed text, so the readers can rely on unique keys.
 */
#include "backend/wire/Params.h"

#include <algorithm>

#include "backend/wire/Refusal.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"
#include "platform/io/Url.h"

namespace Backend {
namespace {

constexpr int MOST_PARAMS = 32;

} // namespace

Params::Params(std::string_view text) {
    if (text.empty()) return;
    Require(std::ranges::count(text, '&') < MOST_PARAMS, Code::MALFORMED, "too many parameters");
    // Splitting comes before unescaping, so an escaped '&' or '=' stays within its key or value.
    for (const std::string& pair : Engine::Text::Split(text, "&")) {
        const size_t equals = pair.find('=');
        Require(equals != pair.npos, Code::MALFORMED, "a parameter has no value");
        std::string key = Engine::Url::Unescape(pair.substr(0, equals));
        std::string value = Engine::Url::Unescape(pair.substr(equals + 1));
        // This is also what gives away a text that was enciphered under another key.
        for (const std::string* part : {&key, &value})
            Require(Engine::Text::FromCodePoints(Engine::Text::ToCodePoints(*part)) == *part, Code::MALFORMED,
                    "a parameter is not text");
        Require(values.emplace(std::move(key), std::move(value)).second, Code::MALFORMED, "a parameter is repeated");
    }
}

const std::string& Params::Text(std::string_view key) const {
    static const std::string NONE;
    const auto found = values.find(key);
    return found == values.end() ? NONE : found->second;
}

int Params::Number(std::string_view key) const {
    // A missing key gives empty text, which does not parse, so it becomes -1 and is refused as a
    // negative number is.
    const int number = Engine::TryParse<int>(Text(key), Engine::Culture::Invariant()).value_or(-1);
    Require(number >= 0, Code::MALFORMED, "a number is missing or out of range");
    return number;
}

std::string Params::Joined(std::string_view leftOut) const {
    std::string joined;
    // The lengths keep neighbours apart: a=bc gives "1:a2:bc", but ab=c gives "2:ab1:c". The map's
    // sorting makes the order of sending irrelevant.
    for (const auto& [key, value] : values)
        if (key != leftOut)
            joined += std::to_string(key.size()) + ':' + key + std::to_string(value.size()) + ':' + value;
    return joined;
}

} // namespace Backend
