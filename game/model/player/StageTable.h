#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One row of "stages.csv".
struct StageInfo {
    int id = 0;
    std::string templateName;
    std::string leaderboardId;
    /// The key time, in seconds.
    float time = 0;
};

namespace StageTable {

/// The rows by id. After a header, each line holds: id, template name, a free note, leaderboard id, key time.
/// A line whose numbers cannot be read is left out, and logged unless `unreadable` is given to collect it.
std::map<int, StageInfo> Parse(std::string_view text, std::vector<std::string>* unreadable = nullptr);

} // namespace StageTable
