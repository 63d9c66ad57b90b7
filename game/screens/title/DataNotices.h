#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the player is told, on reaching the title menu, about saved data that was damaged or lost: each notice is a
/// panel that says what happened and what to do.
///
/// A notice is kept from the moment the loss is found until the player has closed it: a start that ends before then,
/// by a quit or a kill, must not take the word with it, since what that start wrote in the meantime (new preferences,
/// a new account on the server's records) hides the loss from the next one. It is kept in a file of its own, which
/// takes its room when it is made and is written at once (`Engine::ReservedFile`), so that neither a kill nor a full
/// disk loses it. Safe on any thread, since the embedded server finds its own damage.
namespace DataNotices {

/// The game's preferences were damaged, but the services still know the player.
inline constexpr const char* SETTINGS_RESET = "notice_settings_reset";
/// The game's preferences were missing or empty, but the services still know the player.
inline constexpr const char* SETTINGS_MISSING = "notice_settings_missing";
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

/// Keeps the notices in `file`, with those that it holds from an earlier start first. Without a file, or where it
/// cannot be made, they live in memory alone, with a warning.
void Open(const std::filesystem::path& file);
/// Adds a notice, once, and returns when it is kept. A notice that another one already waiting tells more truly is left
/// out, and one that it tells more truly than those already waiting takes their place.
void Add(const std::string& panelType);
/// The first notice that the player has not closed yet.
std::optional<std::string> Next();
/// The notices that wait, in the order they came.
std::vector<std::string> Waiting();
/// Forgets a notice that the player has closed.
void Told(const std::string& panelType);
/// The notices that wait, in the order they came, and forgets them as told: for one that shows them all at once.
std::vector<std::string> Take();

} // namespace DataNotices
