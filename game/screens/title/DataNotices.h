#pragma once

#include <string>
#include <vector>

/// What the player is told, on reaching the title menu, about saved data that was damaged or lost: each notice is a
/// panel that says what happened and what to do. Safe on any thread, since the embedded server finds its own damage.
namespace DataNotices {

/// The game's preferences were lost, but the services still know the player.
inline constexpr const char* SETTINGS_RESET = "notice_settings_reset";
/// The server's records were damaged or lost, and their last good copy took their place.
inline constexpr const char* RECORDS_RESTORED = "notice_records_restored";
/// The server's records were damaged, and nothing could bring them back.
inline constexpr const char* RECORDS_LOST = "notice_records_lost";
/// The server's records and their copy were damaged, and lost their latest changes.
inline constexpr const char* RECORDS_BEHIND = "notice_records_behind";
/// The server's records hold a player, but every file that said who it was was lost.
inline constexpr const char* PLAYER_NOT_FOUND = "notice_player_not_found";
/// A finished run waited for the server, and both files that kept it were lost.
inline constexpr const char* RUN_LOST = "notice_run_lost";

/// Adds a panel type, once.
void Add(const std::string& panelType);
/// Whether a panel type waits to be shown.
bool Holds(const std::string& panelType);
/// The notices not shown yet, in the order they came, and forgets them. Where the server's records were lost, the
/// settings' notice is left out, since it tells the player that the account is safe.
std::vector<std::string> Take();

} // namespace DataNotices
