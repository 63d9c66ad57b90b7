/*
 * Checks how a scene's controller and its root panel handle pauses, the back key, the banner,
 * repeated requests and the sounds of dialogs. Enter starts a small scene from JSON with the
 * controller a test names and a NotingPanel as its root, and the tests then act through the
 * navigation or the application's pause state. The noting classes append to a string, so an
 * expected text holds all calls since the start, in their order. Flags in G and Game are shared
 * globals that steer what the controllers do.
 */
#include "framework/services/ads/AdControl.h"
#include "game/model/Constants.h"
#include "game/model/G.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/screens/common/IPanelGame.h"
#include "game/screens/common/PanelBase.h"
#include "game/screens/scenes/SceneBase.h"
#include "platform/assets/Types.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/services/startup/LocalServicesCore.h"
#include "platform/widgets/controls/Button.h"
#include "tests/game/GameTest.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/Frames.h"

using namespace Engine;
using Tavrin::UINavigationController;

namespace {

/// A root panel that notes what it is told.
class NotingPanel : public PanelBase, public IPanelGame {
public:
    void OnAppPause() override { notes += "pause "; }
    void OnAppResume() override { notes += "resume "; }
    void QuitGame() override {}

    /// The server fails with each of the states in turn, and then answers.
    Routine Ask(std::vector<ResponseState> failures) {
        size_t calls = 0;
        // The lambda holds references to calls and failures. Both live in the coroutine's frame,
        // since failures is taken by value, and so they last while the request waits for a dialog
        // to be closed.
        const ServerCall call = [&](OnReply answer, OnFailure fail) {
            calls < failures.size() ? fail(failures[calls++]) : answer(Json::array({7}));
        };
        const auto body = co_await Request(call, WhenRefused::ToTitle);
        // An empty body means that the request was refused and given up; a refusal is not
        // repeated.
        notes = body ? body->dump() : "refused";
    }

    std::string notes;
};

/// A scene controller that notes its pause and resume steps.
class NotingScene : public SceneBase {
public:
    float lastPause() const { return pausedAt; }
    std::string notes;

protected:
    void ProcApplicationPause() override { notes += "pause "; }
    void ProcApplicationResume() override { notes += "resume "; }
};

class SceneFrame : public GameTest {
protected:
    NotingPanel& Enter(const std::string& controller) {
        // The scene's JSON names the panel by its type, so the type must be registered before the
        // scene is built.
        Types::Register<NotingPanel>();
        const std::string scene = R"({"children": [{"base": "Common/Navigation", ")" + controller +
                                  R"(": {"navigationController": "."},
                                               "children": [{"NotingPanel": {"showBannerAd": true}}]}]})";
        const AssetOverlay assets{{"scenes/Sample.json", scene}};
        program.Start("Sample");
        Frames::RunFor(1);
        return *Scene::FindFirst<NotingPanel>();
    }
    static UINavigationController& navigation() { return *UINavigationController::instance(); }
    static void StayAway(double seconds) {
        Application::SetPaused(true);
        // A single frame lasts the whole absence, so even ten minutes away take no longer to test
        // than one second.
        Frames::Run(1, seconds);
        Application::SetPaused(false);
    }
    static void Click(const char* button) {
        // Gives the dialog time to open first, since the button is used without a check that it
        // was found. The two frames afterwards let the waiting routine go on.
        Frames::RunFor(0.5);
        Scene::Find(button)->GetComponent<Button>()->OnClick();
        Frames::Run(2);
    }
};

TEST_F(SceneFrame, StartsUpEvenWhenTheServicesCoreFails) {
    // The start-up has to finish even if this service reports a failure, or the game would not get
    // past its first scene.
    ServicesCore::Install<LocalServicesCore>().startUp.SetMode(Responder::Mode::Fail);
    Enter("SceneTitle");
    EXPECT_TRUE(G::isInited);
}

TEST_F(SceneFrame, TheEndlessRunHearsOfAnAbsenceOnlyWhileItIsOnTop) {
    NotingPanel& panel = Enter("SceneGame");
    StayAway(1);
    EXPECT_EQ(panel.notes, "");

    // The panel hears of an absence only with both flags set; the one before this left no note.
    Game::isStarted = G::usePausePanel = true;
    StayAway(1);
    EXPECT_EQ(panel.notes, "pause resume ");
    EXPECT_FALSE(G::isPaused);

    navigation().PushPanel("confirm_exit");
    StayAway(1);
    EXPECT_EQ(panel.notes, "pause resume ");
}

TEST_F(SceneFrame, AStagePausesThroughItsPanelAndIsLeftAfterALongAbsence) {
    NotingPanel& panel = Enter("SceneGameStage");
    Scene::FindFirst<SceneBase>()->GoBack();
    EXPECT_EQ(panel.notes, "pause ");

    Game::isStarted = G::usePausePanel = true;
    // The time limit lies between 590 and 610 seconds. The shorter absence only pauses the stage,
    // and the longer one leaves it, unless an ad is open and explains the absence.
    StayAway(590);
    EXPECT_EQ(panel.notes, "pause pause ");
    G::isOpenedAds = true;
    StayAway(610);
    EXPECT_FALSE(navigation().isChangingScene());
    G::isOpenedAds = false;
    StayAway(610);
    EXPECT_TRUE(navigation().isChangingScene());
}

TEST_F(SceneFrame, OnlyTheResumeThatFollowsStartUpIsSwallowed) {
    Types::Register<NotingScene>();
    Enter("NotingScene");
    NotingScene& scene = *Scene::FindFirst<NotingScene>();
    // The world is notified directly, so that a resume can be sent without a pause before it.
    const auto notice = [](bool paused) { World::instance().NotifyPause(paused); };

    Frames::RunFor(2);
    notice(true);
    EXPECT_FLOAT_EQ(scene.lastPause(), float(Time::realNow()));
    Frames::RunFor(1);
    notice(false);
    EXPECT_EQ(scene.notes, "pause resume ");
    EXPECT_FALSE(G::isPaused);
    EXPECT_TRUE(G::isFirstLoaded);

    // This resume has no pause before it and leaves no note; it only clears isFirstLoaded. The
    // next one is passed on, although it has no pause either.
    notice(false);
    EXPECT_EQ(scene.notes, "pause resume ");
    EXPECT_FALSE(G::isFirstLoaded);
    notice(false);
    EXPECT_EQ(scene.notes, "pause resume resume ");
}

TEST_F(SceneFrame, TheBackKeyClosesTheTopDialogOrElseLeavesTheGame) {
    Enter("SceneTitle");
    SceneBase& scene = *Scene::FindFirst<SceneBase>();
    navigation().PushPanel("confirm_exit");
    Frames::RunFor(1);
    scene.GoBack();
    Frames::RunFor(1);
    EXPECT_FALSE(navigation().hasOpenedPanel());
    EXPECT_FALSE(Application::isQuitting());

    scene.GoBack();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(SceneFrame, TheBannerFollowsTheTopPanelUntilAdsAreBoughtOff) {
    Tavrin::AdControl& ads = Tavrin::AdControl::instance();
    Enter("SceneTitle");
    ads.Init(Constants::AD_OPTIONS());
    for (const bool noAds : {false, true}) {
        // The root panel asks for a banner and the dialog does not, so the banner goes with the
        // push and returns with the pop, but only while ads are not bought off.
        GameData::instance().ToggleNoAds(noAds);
        navigation().PushPanel("confirm_exit");
        Frames::RunFor(1);
        EXPECT_FALSE(ads.isVisibleBanner());
        navigation().PopPanel();
        Frames::RunFor(1);
        EXPECT_EQ(ads.isVisibleBanner(), !noAds);
    }
}

TEST_F(SceneFrame, ARequestIsRepeatedAfterFaultsButNotAfterARefusal) {
    NotingPanel& panel = Enter("SceneTitle");
    panel.StartRoutine(panel.Ask({ResponseState::NETWORK_ERROR, ResponseState::SERVER_ERROR}));
    // Closing the dialog repeats the request. The first click runs into the second failure, so
    // there is no note yet; the second click gets the answer [7].
    Click("btnClose");
    EXPECT_EQ(panel.notes, "");
    Click("btnClose");
    EXPECT_EQ(panel.notes, "[7]");

    panel.StartRoutine(panel.Ask({ResponseState::REQUEST_ERROR}));
    Click("btnClose");
    EXPECT_EQ(panel.notes, "refused");
    EXPECT_TRUE(navigation().isChangingScene());
}

} // namespace

TEST_F(SceneFrame, EachDialogPopsInWithOneSound) {
    Enter("SceneTitle");
    // A notice without a cross sounds like any other card, and an error like an error alone.
    const std::pair<const char*, const char*> cases[] = {{"confirm_exit", "dialog_open"},
                                                         {"notice_settings_reset", "dialog_open"},
                                                         {"agreement", "dialog_open"},
                                                         {"error", "error"}};
    for (const auto& [panel, sound] : cases) {
        // Both sounds are stopped first, so that one left over from the previous dialog is not
        // taken for this one's.
        Audio::Stop("dialog_open");
        Audio::Stop("error");
        const auto opened = navigation().PushPanel(panel);
        Frames::Run(3);
        EXPECT_TRUE(Audio::IsPlaying(sound)) << panel;
        EXPECT_FALSE(Audio::IsPlaying("dialog_open") && Audio::IsPlaying("error")) << panel;
        navigation().PopPanel(opened);
        Frames::RunFor(0.5);
    }
}
