/*
 * Sends one report after another through the analytics functions, then reads the journal file back
 * and compares its events with a fixed list. Names, order, parameter keys and values are all
 * compared as text, so a number written without quotes or two keys swapped would fail too.
 */
#include "game/model/progress/AnalyticHelper.h"

#include <nlohmann/json.hpp>

#include "game/model/G.h"
#include "platform/base/Json.h"
#include "platform/base/text/Text.h"
#include "platform/io/Files.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

namespace {

using namespace AnalyticHelper;
using Events = GameTest;

TEST_F(Events, AreNamedAndFilledAsTheDashboardsExpect) {
    G::InitEngineSetting();
    ReportSplash(1, false);
    ReportSplash(2, true);
    // Three frames of 0.25 seconds give the 750 milliseconds expected at the end of splash 2. No
    // frame runs before the earlier reports, so they carry 0.
    Frames::Run(3, 0.25);
    ReportSplash(2, false);
    // The tutorial mode is expected as a `CHALLENGE_START` without parameters, so the 4 is
    // dropped; the same 4 in `Stage` mode is sent as the stage.
    ReportGameStart(GameMode::StageTutorial, 4);
    ReportGameStart(GameMode::Stage, 4);
    ReportStageResultAction(false, ResultActions::retry);
    ReportChallengeResultAction(ResultActions::replay);
    ReportRewardAdEnd(RewardAdLocations::stage_continue, true);
    ReportInterstitialAd(InterstitialAdLocations::pause);
    ReportCrossPromotion(CrossPromotionLocations::title, "example.pond");
    ReportButtonAction(EventNames::PAUSE_ACTION, PauseActions::exit);
    ReportReviewAction(ReviewActions::star4);
    // The flag tells a start from an end, as with the splashes: false gives `TUTORIAL_END`.
    ReportTutorialAction(TutorialTypes::tutorial_endless, false);
    ReportGameEnd(GameMode::Default, 17);
    Frames::Run();

    std::vector<std::string> sent;
    // A missing journal reads as empty text, so the test fails at the comparison with the whole
    // expected list in view.
    const auto journal = Engine::Files::Read(folder.path() / "data" / "analytics.jsonl").value_or("");
    for (const auto& line : Engine::Text::Split(journal, "\n")) {
        // The text after the last line break is an empty piece, and parsing it as JSON would
        // throw.
        if (line.empty()) continue;
        const Engine::Json entry = Engine::Json::parse(line);
        // Entries of other types may stand in the same journal and are passed over; name and
        // parameters are joined into one string for the comparison.
        if (entry["type"] == "event") sent.push_back(entry["name"].get<std::string>() + entry["parameters"].dump());
    }
    const std::vector<std::string> expected{R"(SPLASH1_END{"elapsed":"0"})",
                                            R"(SPLASH2_START{"elapsed":"0"})",
                                            R"(SPLASH2_END{"elapsed":"750"})",
                                            R"(CHALLENGE_START{})",
                                            R"(STAGE_START{"stage":"4"})",
                                            R"(STAGE_RESULT_FAIL_ACTION{"button":"retry"})",
                                            R"(CHALLENGE_RESULT_ACTION{"button":"replay"})",
                                            R"(AD_END{"name":"stage_continue","success":"1"})",
                                            R"(VIDEO_CLICK{"name":"pause"})",
                                            R"(CROSSPROMOTION_CLICK{"name":"title","app":"example.pond"})",
                                            R"(PAUSE_ACTION{"button":"exit"})",
                                            R"(REVIEW_ACTION{"button":"star4"})",
                                            R"(TUTORIAL_END{"type":"tutorial_endless"})",
                                            R"(CHALLENGE_END{"food":"17"})"};
    EXPECT_EQ(sent, expected);
}

} // namespace
