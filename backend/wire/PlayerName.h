#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Backend {

/// The name that a player asks to be shown by in the rankings. Other players read it, so it may hold nothing that
/// hides, reorders or fakes text around it, and never the player's own id, which is as good as a password. It is judged
/// on its own text: no other account is consulted, so whether it is taken tells nothing about anybody else.
struct PlayerName {
    static constexpr size_t LONGEST = 20;

    /// Judges `sent` for the player whose id is `playerId`.
    PlayerName(std::string_view sent, std::string_view playerId);

    /// Trimmed and cut to `LONGEST` characters. Empty when nothing was sent, or it was refused.
    std::string shown;
    /// Why the name is not taken; null when it is, or when nothing was sent.
    const char* refusal = nullptr;
};

} // namespace Backend
