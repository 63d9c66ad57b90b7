#include <gtest/gtest.h>

#include "game/screens/title/DataNotices.h"

namespace {

using Notices = std::vector<std::string>;

} // namespace

TEST(DataNotices, AreToldOnceInTheirOrderAndAFreshStartTakesThePlaceOfTheSettingsNotice) {
    using namespace DataNotices;
    const std::pair<Notices, Notices> cases[] = {
        {{SETTINGS_RESET, RECORDS_RESTORED, SETTINGS_RESET}, {SETTINGS_RESET, RECORDS_RESTORED}},
        {{RECORDS_BEHIND, SETTINGS_RESET}, {RECORDS_BEHIND, SETTINGS_RESET}},
        {{SETTINGS_RESET, RECORDS_LOST}, {RECORDS_LOST}},
        {{RECORDS_LOST, SETTINGS_RESET}, {RECORDS_LOST}},
        {{PLAYER_NOT_FOUND}, {PLAYER_NOT_FOUND}}};
    for (const auto& [added, told] : cases) {
        for (const std::string& notice : added) Add(notice);
        EXPECT_EQ(Take(), told) << added.size() << " added, beginning with " << added.front();
        EXPECT_TRUE(Take().empty());
    }
}
