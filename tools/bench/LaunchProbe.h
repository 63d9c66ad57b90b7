#pragma once

#include <filesystem>
#include <string>

/// The game as a player starts it, in a window, watched from inside by a benchmark that started this process. On a
/// first launch it taps through the consent and takes a guest's account, as a new player would.
///
/// It writes what it sees to file descriptor `REPORT`, a line at a time: "first-frame resident-MiB" once the first
/// frame is shown, "title" once the title is, then "resident MiB peak-MiB mesa" after two seconds at the title, and
/// then, with `HIDDEN`, "hidden processor-fraction" after some seconds with the window hidden. Then it quits, with a
/// failure if that took over a minute.
namespace LaunchProbe {

constexpr int REPORT = 3;
constexpr const char* ARGUMENT = "--launch-probe";
constexpr const char* FIRST_FRAME = "first-frame";
constexpr const char* TITLE = "title";
constexpr const char* HIDDEN = "hidden";

/// Answers the exit status. `until` is one of the three stages above.
int Run(const std::filesystem::path& dataDir, const std::string& until);

} // namespace LaunchProbe
