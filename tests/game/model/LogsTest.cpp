/*
 * Pins the exact form of a run's logs: hundredths in a binary play log, text with decimal points,
 * and columns packed in pairs.
 */
#include "PlayLog_generated.h"
#include "game/model/logs/ExtraLog.h"
#include "game/model/logs/PlayDropLog.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "platform/base/text/Culture.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

TEST(PlayLog, PacksHundredthsOnceAndThenTakesNoMore) {
    PlayLog log;
    // In float both products land on a half, 100.5 and -345.5, and the expected 100 and -346 are
    // their even neighbours; rounding away from zero would give 101.
    log.SetElapsed(1.005f);
    log.AddHitFood({-3.455f, 0, 7});
    const std::string bytes = log.ToBytes();
    log.AddTurn({}, true);
    EXPECT_EQ(log.ToBytes(), bytes);

    const auto* event = Tavrin::PLOG::GetPlayLog(bytes.data())->Logs()->Get(0);
    EXPECT_EQ(std::tuple(event->Type(), event->Time(), event->X(), event->Y()), std::tuple(11, 100, -346, 0));
}

using ActionLog = GameTest;

TEST_F(ActionLog, WritesSecondsWithAPointInEveryLocale) {
    Engine::Culture::SetCurrent(Engine::Culture::FromName("de-DE"));
    Frames::Run(6, 0.25);
    ExtraLog log;
    log.AppPause();
    GameService::PLAY_LOG().AddDead({});
    log.AppResume(1);
    log.Combo(4);
    EXPECT_EQ(log.ToString(), "0:AX:0,1.5,20300107120000|1:AO:1,1.5,20300107120000|1:C:0,4");
}

TEST(PlayDropLog, PacksTwoColumnsToAByte) {
    PlayDropLog log;
    // The 9 is dropped. The three kept columns leave half a byte spare, which must not read back
    // as a fourth.
    for (int column : {0, 4, 9, 3}) log.Add(column);
    EXPECT_EQ(log.ToBytes(), "\x31\x0D");
    EXPECT_EQ(PlayDropLog(log.ToBytes()).ToString(), "043");
}
