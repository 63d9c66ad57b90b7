#pragma once

#include <map>
#include <string>
#include <string_view>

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
/// A line whose numbers cannot be read is logged and left out.
std::map<int, StageInfo> Parse(std::string_view text);

} // namespace StageTable
