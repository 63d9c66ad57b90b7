#include "backend/wire/PlayerName.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "platform/base/text/Text.h"

namespace Backend {
namespace {

using namespace Engine;

constexpr char32_t ZWNJ = 0x200C, ZWJ = 0x200D, MONGOLIAN_VOWEL_SEPARATOR = 0x180E;
constexpr char32_t TEXT_STYLE = 0xFE0E, EMOJI_STYLE = 0xFE0F, CANCEL_TAG = 0xE007F;

/// Graphic characters that draw as nothing, although Unicode does not call them ignorable.
constexpr std::array<char32_t, 3> BLANKS = {
    0x2800,  // BRAILLE PATTERN BLANK
    0x1D159, // MUSICAL SYMBOL NULL NOTEHEAD
    0x16FE4, // KHITAN SMALL SCRIPT FILLER
};

bool Is(char32_t c, uint32_t categories) {
    return (U_GET_GC_MASK(UChar32(c)) & categories) != 0;
}

bool Has(char32_t c, UProperty property) {
    return u_hasBinaryProperty(UChar32(c), property);
}

int JoiningType(char32_t c) {
    return u_getIntPropertyValue(UChar32(c), UCHAR_JOINING_TYPE);
}

bool IsScript(char32_t c, UScriptCode script) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(c), &status) == script;
}

bool IsVariationSelector(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsMongolianVariationSelector(char32_t c) {
    return (c >= 0x180B && c <= 0x180D) || c == 0x180F;
}

/// Tag letters spell out the region of a flag such as Scotland's, and the cancel tag ends them.
bool IsTagLetter(char32_t c) {
    return c >= 0xE0020 && c < CANCEL_TAG;
}

/// Whatever draws as nothing: controls, format characters such as the direction overrides and the joiners, line and
/// paragraph separators, and the characters that Unicode says to ignore or that draw blank.
bool IsHidden(char32_t c) {
    return Is(c, U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_CS_MASK) ||
           Has(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || std::ranges::count(BLANKS, c) > 0;
}

/// Reads a name's characters around the one at `at`.
class Around {
public:
    Around(const std::u32string& name, size_t at) : name(name), at(at) {}

    char32_t before() const { return at > 0 ? name[at - 1] : 0; }
    char32_t after() const { return at + 1 < name.size() ? name[at + 1] : 0; }

    /// The flag that the tag letter or cancel tag here belongs to: the character before its first tag letter, the
    /// letters and the cancel tag. Empty when the run of tags has no cancel tag to end it or no character to start it.
    std::u32string TagSequence() const {
        size_t first = at, end = at;
        while (first > 0 && IsTagLetter(name[first - 1])) --first;
        while (end < name.size() && IsTagLetter(name[end])) ++end;
        if (first == 0 || end == name.size() || name[end] != CANCEL_TAG) return {};
        return name.substr(first - 1, end - first + 2);
    }

    /// The nearest character before that `skipped` does not pass over, or 0.
    template <class Skipped>
    char32_t BeforeSkipping(Skipped skipped) const {
        for (size_t i = at; i-- > 0;)
            if (!skipped(name[i])) return name[i];
        return 0;
    }
    template <class Skipped>
    char32_t AfterSkipping(Skipped skipped) const {
        for (size_t i = at + 1; i < name.size(); ++i)
            if (!skipped(name[i])) return name[i];
        return 0;
    }

private:
    const std::u32string& name;
    size_t at;
};

bool IsEmojiTrim(char32_t c) {
    return c == EMOJI_STYLE || Has(c, UCHAR_EMOJI_MODIFIER);
}

bool IsTransparent(char32_t c) {
    return JoiningType(c) == U_JT_TRANSPARENT;
}

/// A joiner shows where it makes a letter take another shape: after a virama, between two letters of a script
/// written joined up, and between the emoji of one sequence, such as a family. Anywhere else it would hide in a name
/// that looks like another.
bool IsShapingJoiner(char32_t c, const Around& around) {
    const char32_t before = around.before();
    if (u_getCombiningClass(UChar32(before)) == 9) return Is(around.after(), U_GC_L_MASK);
    if (c == ZWJ)
        return Has(around.BeforeSkipping(IsEmojiTrim), UCHAR_EXTENDED_PICTOGRAPHIC) &&
               Has(around.after(), UCHAR_EXTENDED_PICTOGRAPHIC);
    const int joinsOn = JoiningType(around.BeforeSkipping(IsTransparent));
    const int joinedFrom = JoiningType(around.AfterSkipping(IsTransparent));
    return (joinsOn == U_JT_DUAL_JOINING || joinsOn == U_JT_LEFT_JOINING) &&
           (joinedFrom == U_JT_DUAL_JOINING || joinedFrom == U_JT_RIGHT_JOINING);
}

/// Tags draw only where they spell a flag that fonts have, such as Scotland's; after any other flag or character, or
/// spelling a region that has none, they are hidden letters behind what shows.
bool IsKnownFlag(const std::u32string& sequence) {
    if (sequence.empty()) return false;
    const std::u16string utf16 = Text::ToUtf16(Text::FromCodePoints(sequence));
    return u_stringHasBinaryProperty(utf16.data(), int32_t(utf16.size()), UCHAR_RGI_EMOJI_TAG_SEQUENCE);
}

/// Some hidden characters choose how the one before them looks, and have a place where that one can take it.
bool ShapesItsNeighbour(char32_t c, const Around& around) {
    const char32_t before = around.before();
    if (c == ZWJ || c == ZWNJ) return IsShapingJoiner(c, around);
    if (c == TEXT_STYLE || c == EMOJI_STYLE) return Has(before, UCHAR_EMOJI);
    if (IsVariationSelector(c)) return Has(before, UCHAR_IDEOGRAPHIC);
    if (IsMongolianVariationSelector(c)) return IsScript(before, USCRIPT_MONGOLIAN) && Is(before, U_GC_L_MASK);
    if (c == MONGOLIAN_VOWEL_SEPARATOR)
        return IsScript(before, USCRIPT_MONGOLIAN) && IsScript(around.after(), USCRIPT_MONGOLIAN);
    if (IsTagLetter(c) || c == CANCEL_TAG) return IsKnownFlag(around.TagSequence());
    return false;
}

/// Unassigned code points, noncharacters and private use have no look that every reader agrees on.
bool HasNoAgreedLook(char32_t c) {
    return Is(c, U_GC_CN_MASK | U_GC_CO_MASK);
}

/// Answers where each grapheme of `text` ends: a letter with its accents, a syllable block, a flag, an emoji sequence.
std::vector<size_t> GraphemeEnds(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> utext(
        utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status), utext_close);
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaks(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), ubrk_close);
    ubrk_setUText(breaks.get(), utext.get(), &status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("graphemes: ") + u_errorName(status));

    std::vector<size_t> ends;
    for (int32_t end = ubrk_following(breaks.get(), 0); end != UBRK_DONE; end = ubrk_next(breaks.get()))
        ends.push_back(size_t(end));
    return ends;
}

const char* Refusal(std::string_view name, const std::vector<size_t>& ends) {
    const std::u32string characters = Text::ToCodePoints(name);
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (HasNoAgreedLook(c)) return "the name holds an unassigned or private character";
        if (IsHidden(c) && !ShapesItsNeighbour(c, Around(characters, i)))
            return "the name holds a control or invisible character";
    }
    if (Is(characters.front(), U_GC_M_MASK)) return "the name begins with a mark that has no letter to sit on";

    size_t start = 0;
    for (const size_t end : ends) {
        if (Text::ToCodePoints(name.substr(start, end - start)).size() > PlayerName::LONGEST_GRAPHEME)
            return "the name piles too much onto one letter";
        start = end;
    }
    return nullptr;
}

} // namespace

PlayerName::PlayerName(std::string_view sent, std::string_view playerId) {
    const std::string_view name = Text::Trim(sent);
    if (name.empty()) return;
    const std::vector<size_t> ends = GraphemeEnds(name);
    if ((refusal = Refusal(name, ends))) return;
    if (!playerId.empty() && Text::ToLower(name).find(Text::ToLower(playerId)) != std::string::npos) {
        refusal = "the name holds the player's id";
        return;
    }
    shown = Text::TrimEnd(name.substr(0, ends.size() > LONGEST ? ends[LONGEST - 1] : name.size()));
    // A joiner at the end of the cut has nothing left to join.
    while (shown.ends_with("\u200C") || shown.ends_with("\u200D")) shown.resize(shown.size() - 3);
    if (Text::ToCodePoints(shown).size() > LONGEST_IN_CHARACTERS) {
        refusal = "the name holds too many characters for its length";
        shown.clear();
    }
}

} // namespace Backend
