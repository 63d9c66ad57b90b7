/*
 * Checks achievement counters with their unlock rules, and the rule for when to ask for a review.
 * Counters are matched by their words, stored as text in the encrypted preferences and compared
 * with conditions to unlock achievements. The tables must be filled before Init, as the fixture
 * does. The review test moves the wall clock and repeats its question, since each check counts.
 */
#include <gtest/gtest.h>

#include "framework/services/achievements/AchieveControl.h"
#include "framework/services/achievements/AchieveItems.h"
#include "framework/services/achievements/AchieveSettings.h"
#include "framework/services/achievements/AchieveStore.h"
#include "framework/services/achievements/AchieveUtil.h"
#include "framework/services/review/RateControl.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "platform/base/WallClock.h"

using namespace Tavrin;
using namespace Tavrin::Achievement;

namespace {

class Achievements : public testing::Test {
protected:
    Achievements() {
        using enum AchieveCondition;
        // Item 2 names no stage, so it also fits queries that do.
        AchieveItems::instance().items = {{1, "food", "STAGE"}, {2, "food"}};
        AchieveSettings::instance().items = {
            {10, {{1, GreaterOrEquals, 5}}}, {11, {{2, Greater, 9}}}, {12, {{2, Less, 99}}}};
        control.Init();
    }

    AchieveControl& control = AchieveControl::instance();
};

} // namespace

TEST_F(Achievements, KeepTheirStoredKeysAndText) {
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash(""), 371857150);
    // The hash of two words is the XOR of two single values. The numbers are fixed because stored
    // counters could not be found again if they changed.
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("abc", "a"), 1099313834 ^ 372029373);

    EncryptedPlayerPrefs::SetString("_ACHIEVE_STORE", "|5:10|junk|-3:2");
    AchieveStore::Load();
    AchieveStore::Incr(-3, 1);
    AchieveStore::Flush();
    // The unreadable entry is gone after loading and saving, and a negative key survives: -3 goes
    // from 2 to 3.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("_ACHIEVE_STORE", ""), "|5:10|-3:3");
}

TEST_F(Achievements, AQueryReachesEveryCounterThatFitsAndAnItemIdItsOwn) {
    control.Incr("food", "STAGE", "", false, 5);
    // With true only the exact match counts: item 1 gets 5 + 2 = 7, while item 2 stays at 5 until
    // the next line makes it 6.
    control.Incr("food", "STAGE", "", true, 2);
    control.Incr(2, 1);
    EXPECT_EQ(control.Get(1), 7);
    EXPECT_EQ(control.Get("food", "ENDLESS", ""), 6);
    // No counter fits, which is told apart from a count of 0 by -1.
    EXPECT_EQ(control.Get("coins", "", ""), -1);
}

TEST_F(Achievements, AnUnlockIsReportedOnceAndSaved) {
    // The value 10 meets 10 >= 5 and 10 > 9. Achievement 12 is not expected here although 10 < 99
    // holds.
    EXPECT_EQ(control.Set("food", "STAGE", "", false, 10, true), (std::vector{10, 11}));
    EXPECT_TRUE(control.GetNewUnlockedAchieveIds().empty());
    control.Clear();
    control.Init();
    EXPECT_EQ(control.Get(2), 10);
    EXPECT_TRUE(control.GetNewUnlockedAchieveIds().empty());
}

TEST(ReviewPrompt, CountsChecksAndTimeAfreshForEachVersion) {
    RateControl& rate = RateControl::instance();
    const auto ask = [&](RatePromptRepeatType repeat, int times) {
        std::string due;
        // The boolean indexes the text: "-" stands for not yet, "x" for a prompt that is due.
        while (times-- > 0)
            due += "-x"[rate.ShouldPrompt(RatePromptType::ConditionPassed, repeat,
                                          {{RateCondition::LaunchTime, 60}, {RateCondition::Count, 3}})];
        return due;
    };
    rate.Init(5);
    // Three checks are reached, but the 60 seconds are not, and both conditions have to hold.
    EXPECT_EQ(ask(RatePromptRepeatType::Rated, 4), "----");
    Engine::WallClock::Advance(std::chrono::seconds(61));
    rate.Init(5);
    // The checks made before the second Init still count, so the first one is due at once. That
    // starts a new count, and the third check after it is due again.
    EXPECT_EQ(ask(RatePromptRepeatType::Rated, 4), "x--x");
    // Here a due prompt does not restart the count: from the third check on it stays due.
    EXPECT_EQ(ask(RatePromptRepeatType::Once, 4), "--xx");
    rate.Init(6);
    EXPECT_EQ(ask(RatePromptRepeatType::Once, 1), "-");
}
