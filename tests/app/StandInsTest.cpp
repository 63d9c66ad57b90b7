/*
 * Runs the whole program on a temporary data folder and drives its purchase, ad, leaderboard and
 * review screens as a player would, by taps, the back key and waiting. Callbacks add their answers
 * to one string, so a test checks their order and number together.
 */
#include <gtest/gtest.h>

#include "app/Program.h"
#include "framework/services/ads/AdControl.h"
#include "framework/services/review/RateControl.h"
#include "framework/services/social/SocialControl.h"
#include "framework/services/store/IAPControl.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "platform/scene/Input.h"
#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using namespace Tavrin;

namespace {

class StandIns : public testing::Test {
protected:
    StandIns() { LoadScene(); }
    // This runs before the members are destroyed, so the program is still alive when the captured
    // lines are checked.
    ~StandIns() override { EXPECT_EQ(errors.lines(), std::vector<std::string>{}); }

    void LoadScene() {
        program.Start("Kit");
        Frames::Run(2);
    }

    /// Through real hit testing, once whatever is opening has come to rest.
    static void Tap(const std::string& name) {
        // The half second counts towards whatever is timed on the screen, as does the second after
        // the tap.
        Frames::RunFor(0.5);
        const SceneObject* button = Scene::Find(name);
        // A missing button ends only this function; the test that called it is marked as failed
        // but goes on.
        ASSERT_TRUE(button) << name;
        const Vec2 pixel = button->GetComponentInParent<WidgetRoot>()->WorldToScreen(button->position());
        Input::Post({InputEvent::Type::TouchDown, pixel});
        Input::Post({InputEvent::Type::TouchUp, pixel});
        Frames::RunFor(1);
    }

    Delegate<void(bool)> Note() {
        return [this](bool answer) { answers += answer ? 'y' : 'n'; };
    }

    // Members are built in this order: the capture is there before the program starts, and the
    // folder before the program takes its path. They go in reverse, so the folder outlives the
    // program.
    LogCapture errors;
    TempFolder data;
    Program program{{.dataDir = data.path(), .seed = 1}};
    std::string answers;
};

} // namespace

TEST_F(StandIns, ThePurchaseSheetStaysAboveANewSceneAndKeepsTheBackKeyFromIt) {
    IAPControl::instance().Init();
    Frames::Run(2);
    IAPControl::instance().Purchase("coinpack_01", Note());
    // The sheet is already open when the scene is loaded anew, and its button must still be there
    // to tap.
    LoadScene();
    Tap("btnStoreBuy");

    IAPControl::instance().Purchase("no_ads", Note());
    Input::Post({InputEvent::Type::Back});
    Frames::Run();
    // The sheet has used up the key in this frame, so nothing else sees it as pressed.
    EXPECT_FALSE(Input::backPressed());
    Frames::Run(3);
    EXPECT_EQ(answers, "yn");
    EXPECT_FALSE(Scene::Find("btnStoreBuy"));
}

TEST_F(StandIns, TheVideoRewardsOnlyThoseWhoStayAndTheInterstitialLeavesByItself) {
    AdControl& ads = AdControl::instance();
    ads.Init();
    ads.ShowRewardVideo(Note());
    Tap("btnAdClose");
    ads.ShowRewardVideo(Note());
    // The answer must come between 2.9 and 3.4 seconds after the video is shown. The "n" is from
    // the first one, closed early.
    Frames::RunFor(2.9);
    EXPECT_EQ(answers, "n");
    Frames::RunFor(0.5);
    ads.ShowInterstitial(Note());
    Frames::RunFor(1.5);
    EXPECT_EQ(answers, "nyy");
    EXPECT_FALSE(Scene::Find("btnAdClose"));
}

TEST_F(StandIns, TheLeaderboardAsksForAProfileAndListsTheBestScore) {
    EncryptedPlayerPrefs::SetInt("_SCORE_BEST", 214);
    // Cancelling answers "n" and leaves no profile, so the second round is asked again and signs
    // in.
    for (const char* choice : {"btnProfileCancel", "btnProfileSignIn"}) {
        SocialControl::instance().ShowLeaderboard(Note());
        Tap(choice);
    }
    ASSERT_EQ(answers, "ny");
    EXPECT_EQ(Scene::Find("lblPoints")->GetComponent<Label>()->text(), "214");
    Tap("btnGamesClose");
    // With the profile made above, the achievements open without asking.
    SocialControl::instance().ShowAchievements();
    Tap("btnGamesClose");
    EXPECT_FALSE(Scene::Find("btnGamesClose"));
}

TEST_F(StandIns, AReviewWithoutAStoreAddressSaysSoForAMoment) {
    RateControl::instance().ShowPrompt();
    Frames::RunFor(1);
    EXPECT_TRUE(Scene::Find("linkToast"));
    Frames::RunFor(2);
    EXPECT_FALSE(Scene::Find("linkToast"));
}
