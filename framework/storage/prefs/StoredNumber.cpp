#include "framework/storage/prefs/StoredNumber.h"

#include "platform/base/text/Text.h"

namespace Tavrin::StoredNumber {
namespace {

constexpr const char* DECIMAL_SIGNS[] = {".", ",", "\u066b"};
/// Right-to-left scripts put invisible direction marks around the sign. One that contains another is listed first.
constexpr const char* MINUS_SIGNS[] = {"\u200e-\u200e", "\u200e-", "\u200f-", "\u061c-", "\u200e\u2212", "\u2212", "-"};

} // namespace

const std::vector<Engine::Culture>& cultures() {
    static const auto ALL = [] {
        std::vector<Engine::Culture> all;
        for (const char* decimal : DECIMAL_SIGNS)
            for (const char* minus : MINUS_SIGNS) all.push_back({.decimalSeparator = decimal, .minusSign = minus});
        return all;
    }();
    return ALL;
}

std::string ToInvariant(std::string_view text) {
    std::string invariant(text);
    for (const char* decimal : DECIMAL_SIGNS) invariant = Engine::Text::Replace(invariant, decimal, ".");
    for (const char* minus : MINUS_SIGNS) invariant = Engine::Text::Replace(invariant, minus, "-");
    return invariant;
}

} // namespace Tavrin::StoredNumber
