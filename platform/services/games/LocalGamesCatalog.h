#pragma once

#include <string>
#include <vector>

#include "platform/assets/SettingsAsset.h"

namespace Engine {

/// What the views of the local games service list: one leaderboard, and achievements for reaching scores on it.
class LocalGamesCatalog : public SettingsAsset {
public:
    struct Goal {
        void Describe(Fields& fields);

        std::string id;
        int score = 0;
    };

    void Describe(Fields& fields) override;

    std::string boardId;
    /// Text keys. That of the achievements has "{0}" for the score.
    std::string boardTitle;
    std::string achievementTitle;
    std::vector<Goal> achievements;
};

} // namespace Engine
