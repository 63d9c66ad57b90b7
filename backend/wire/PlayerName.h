#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Backend {

/// The name that a player asks to be shown by in the rankings. Other players read it, so it may hold nothing that
/// hides, reorders or fakes text around it, or that draws as nothing or as something else, and never the player's own
/// id, which is as good as a password. Honest names pass in any script, with their joiners and marks where these shape
/// a letter, and emoji with their sequences. It is judged on its own text: no other account is consulted, so whether it
/// is taken tells nothing about anybody else.
struct PlayerName {
    /// In graphemes: a letter with its accents, a syllable block, a flag or an emoji sequence counts as one.
    static constexpr size_t LONGEST = 20;
    /// In characters. The longest emoji sequence, a kiss between two people of given skin tones, has ten; more would
    /// let a name of 20 graphemes run to any length.
    static constexpr size_t LONGEST_GRAPHEME = 10;
    /// In characters, of what is shown: twenty of the longest sequences in common use, a family of four or a flag such
    /// as Scotland's, which have 7 each. Letters need far fewer, a few each even where a script stacks them. More
    /// would let twenty graphemes draw as a hundred emoji one by one where no font knows their sequence, or as a pile
    /// of jamo.
    static constexpr size_t LONGEST_IN_CHARACTERS = 140;

    /// Judges `sent` for the player whose id is `playerId`.
    PlayerName(std::string_view sent, std::string_view playerId);

    /// Trimmed and cut to `LONGEST` graphemes. Empty when nothing was sent, or it was refused.
    std::string shown;
    /// Why the name is not taken; null when it is, or when nothing was sent.
    const char* refusal = nullptr;
};

} // namespace Backend
