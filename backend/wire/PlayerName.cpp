#include "backend/wire/PlayerName.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "platform/base/text/Text.h"

namespace Backend {
namespace {

using namespace Engine;

/// Controls, format characters such as the direction overrides and the zero-width ones, line and paragraph separators,
/// and whatever else Unicode says to draw as nothing.
bool IsHiddenOrControl(char32_t c) {
    switch (u_charType(UChar32(c))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE: return true;
        default: return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

} // namespace

PlayerName::PlayerName(std::string_view sent, std::string_view playerId) {
    const std::string_view name = Text::Trim(sent);
    if (name.empty()) return;
    if (std::ranges::any_of(Text::ToCodePoints(name), IsHiddenOrControl)) {
        refusal = "the name holds a control or invisible character";
        return;
    }
    if (!playerId.empty() && Text::ToLower(name).find(Text::ToLower(playerId)) != std::string::npos) {
        refusal = "the name holds the player's id";
        return;
    }
    shown = Text::Trim(Text::FromCodePoints(Text::ToCodePoints(name).substr(0, LONGEST)));
}

} // namespace Backend
