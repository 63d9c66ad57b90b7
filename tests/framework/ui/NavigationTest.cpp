#include <gtest/gtest.h>

#include "framework/ui/localization/LocalizationTypes.h"
#include "framework/ui/navigation/NavigationTypes.h"
#include "framework/ui/navigation/ToastMessage.h"
#include "framework/ui/navigation/TranstionControllerBase.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/assets/Templates.h"
#include "platform/assets/Types.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/Application.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetTypes.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/input/TouchListener.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

namespace {

/// Notes the steps that it is taken through.
struct StepPanel : UIPanelController {
    using UIPanelController::CatchFallThroughTouchEvent;
    using UIPanelController::SetStarted;

    void OnAwake() override { steps += "awake "; }
    void OnBecameTopPanel() override { steps += "top "; }
    void OnShow(bool changed) override { steps += changed ? "shown " : "show "; }
    void OnHide(bool changed) override { steps += changed ? "hidden " : "hide "; }
    void OnBeforeOpenning() override { steps += "opening "; }
    void OnStart() override { steps += "start "; }
    void OnBeforeClosing() override { steps += "closing "; }
    void OnClose() override { steps += "close "; }

    std::string Take() { return std::exchange(steps, ""); }
    int layerDepth() const { return uiPanel->depth; }
    std::string steps;
};

/// What a scene's own controller does to set it up.
struct SceneSetUp : Component {
    void OnCreate() override {
        UINavigationController::instance()->OnChangeScene();
        object().AddComponent<BackButtonController>().Init(*UINavigationController::instance()->topPanel());
    }
};

class Navigation : public testing::Test {
protected:
    Navigation() {
        RegisterRenderTypes();
        RegisterWidgetTypes();
        RegisterLocalizationTypes();
        RegisterNavigationTypes();
        Types::Register<StepPanel>();
        Types::Register<SceneSetUp>();
        Scene::Load("Home");
        Frames::Run(2);
    }

    static UINavigationController& nav() { return *UINavigationController::instance(); }
    static Ref<StepPanel> Push(const std::string& type) { return nav().PushPanel<StepPanel>(type); }
    static Ref<StepPanel> root() { return nav().stack().front().As<StepPanel>(); }

    const AssetOverlay assets{
        {"scenes/Home.json", R"({"children": [
            {"base": "Kit/Navigation", "children": [
                {"name": "home", "StepPanel": {"autoHideTargets": ["hud"]}, "children": [{"name": "hud"}]}]},
            {"name": "setUp", "SceneSetUp": {}}]})"},
        {"scenes/Dynamic.json", R"({"children": [
            {"base": "Kit/Navigation", "UINavigationController": {"isDynamicRoot": true, "rootPanelType": "tray"}}]})"},
        {"settings/SceneInfos.json", R"({"titleSceneType": "quick", "scenes": [
            {"name": "quick", "sceneName": "Home"},
            {"name": "slow", "sceneName": "Home", "useLoading": true, "canGoBack": true, "backScene": "quick"}]})"},
        {"settings/PanelTemplates.json", R"({"templates": [
            {"name": "plain", "template": "Plain"}, {"name": "card", "template": "Card"},
            {"name": "cover", "template": "Cover"}, {"name": "tray", "template": "Tray"},
            {"name": "lost", "template": "Nowhere"}]})"},
        {"templates/Plain.json", R"({"StepPanel": {}})"},
        {"templates/Card.json", R"({"StepPanel": {"config": {"backdropType": "Gray"}}, "children": [
            {"name": "spinner", "RotationTweener": {"style": "Loop"}},
            {"name": "quick", "ScaleTweener": {"duration": 0.2}},
            {"name": "slow", "ScaleTweener": {"duration": 5}}]})"},
        {"templates/Cover.json", R"({"Panel": {"depth": 2},
            "StepPanel": {"config": {"hidePreviousPanels": true, "fixChildPanelDepth": true, "deactivateOnStart": true}},
            "children": [{"name": "list", "Panel": {"depth": 5}}]})"},
        {"templates/Tray.json", R"({"StepPanel": {"config": {"fixChildPanelDepth": true}},
            "children": [{"name": "list", "Panel": {"depth": 3}}]})"},
        {"templates/Note.json", R"({"ToastMessage": {"lblMessage": "."}, "Label": {}})"}};
};

Routine AskAndNote(std::optional<bool>* answer) {
    *answer = co_await ResultOf(UINavigationController::instance()->PushPanel("card"));
}

Routine PushBehindCurtain(std::string* steps) {
    const Action covered = [steps] { *steps += "covered "; };
    const Action uncovered = [steps] { *steps += "uncovered "; };
    const auto panel = co_await UINavigationController::instance()->PushPanel("plain", covered, uncovered);
    *steps += panel->GetPanelType();
}

} // namespace

TEST_F(Navigation, APanelOpensAndClosesWithItsFirstTweener) {
    EXPECT_EQ(root()->Take(), "awake top opening start ");
    const auto card = Push("card");
    EXPECT_EQ(card->Take(), "awake show top ");
    Frames::RunFor(0.1);
    EXPECT_EQ(card->Take(), "opening ");
    EXPECT_TRUE(nav().isOpenedBlocker());
    Frames::RunFor(0.2);
    EXPECT_EQ(card->Take(), "start ");
    EXPECT_FALSE(nav().isOpenedBlocker());

    std::string heard;
    card->onClosed.Add([&] { heard += "closed on " + nav().topPanelType(); });
    card->onClose.Add([&] { heard += card->Take(); });
    card->Close();
    card->Close(true);
    EXPECT_EQ(nav().topPanel(), card);
    Frames::RunFor(0.3);
    EXPECT_EQ(heard, "closing close closed on STATIC");
    EXPECT_FALSE(card);
    EXPECT_EQ(UINavigationController::GetPanelHistoryLog(),
              "+$home, +CommonBlocker, -CommonBlocker, +card, +CommonBlocker, -CommonBlocker, -card");
}

TEST_F(Navigation, NumbersDepthsAndFindsPanels) {
    EXPECT_FALSE(nav().hasOpenedPanel());
    const auto lower = Push("plain"), upper = Push("plain");
    EXPECT_EQ(root()->layerDepth(), 55);
    EXPECT_EQ(lower->layerDepth(), 155);
    EXPECT_EQ(upper->layerDepth(), 160);
    EXPECT_EQ(upper->object().localPosition().z, -1800);
    EXPECT_EQ(nav().GetPanel("plain"), upper);
    EXPECT_EQ(nav().GetPanel("plain", true), lower);

    nav().PopPanel(lower);
    EXPECT_FALSE(nav().PopPanel(lower));
    EXPECT_EQ(Push("cover")->object().child(0).GetComponent<Panel>()->depth, 168);
    EXPECT_EQ(nav().PopToPanel("plain").size(), 1u);
    EXPECT_EQ(nav().PopToRootPanel().size(), 1u);
    EXPECT_TRUE(nav().isStaticPanelTop());
    EXPECT_EQ(Push("plain")->layerDepth(), 155);
}

TEST_F(Navigation, EachPanelTakenFromTheTopGivesBackOneStep) {
    Push("card");
    const auto middle = Push("plain");
    Push("plain");
    nav().PopPanel(middle);
    EXPECT_EQ(Push("plain")->layerDepth(), 170);
    nav().PopPanel();
    nav().PopPanel();
    EXPECT_EQ(Push("plain")->layerDepth(), 165);
    Push("plain");
    EXPECT_EQ(nav().PopToPanel("card").size(), 2u);
    EXPECT_EQ(Push("plain")->layerDepth(), 165);
    nav().PopToRootPanel();
    EXPECT_EQ(Push("plain")->layerDepth(), 155);
}

TEST_F(Navigation, APushAfterAReturnToADynamicRootLiesAboveWhatTheRootHolds) {
    Scene::Load("Dynamic");
    Frames::Run(2);
    ASSERT_EQ(root()->layerDepth(), 155);
    const int held = root()->object().FindChild("list")->GetComponent<Panel>()->depth;
    ASSERT_EQ(held, 158);
    Push("plain");
    Push("card");
    EXPECT_EQ(nav().PopToRootPanel().size(), 2u);
    EXPECT_GT(Push("plain")->layerDepth(), held);
}

TEST_F(Navigation, HidesWhatLiesBelowAndBringsItBack) {
    root()->Take();
    const SceneObject& hud = *root()->object().FindChild("hud");
    const auto plain = Push("plain");
    EXPECT_TRUE(root()->object().activeSelf());
    EXPECT_FALSE(hud.activeSelf());
    plain->Close();
    EXPECT_TRUE(hud.activeSelf());
    EXPECT_EQ(root()->Take(), "show top ");

    const auto cover = Push("cover");
    const Panel& inner = *cover->object().child(0).GetComponent<Panel>();
    EXPECT_FALSE(cover->object().child(0).activeSelf());
    EXPECT_EQ(cover->object().GetComponent<Panel>()->alpha, 0);
    EXPECT_EQ(inner.alpha, 0);
    Frames::Run();
    EXPECT_TRUE(cover->object().child(0).activeSelf());
    EXPECT_EQ(cover->object().GetComponent<Panel>()->alpha, 1);
    EXPECT_EQ(inner.alpha, 1);
    cover->Close();
    EXPECT_EQ(root()->Take(), "hidden shown top ");
}

TEST_F(Navigation, AClosingPanelPopsItselfAndHandsOverItsResult) {
    std::optional<bool> answer;
    Routines::Start(AskAndNote(&answer));
    Frames::RunFor(0.3);
    nav().topPanel()->onClose.SetResult(true);
    nav().topPanel()->Close();
    const auto above = Push("plain");
    Frames::RunFor(0.3);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(nav().stack().size(), 2u);
    EXPECT_EQ(nav().topPanel(), above);
}

TEST_F(Navigation, APanelThatNeverOpensLeavesNoBlockerBehind) {
    nav().PopPanel(Push("card"));
    Frames::Run();
    EXPECT_FALSE(nav().isOpenedBlocker());
}

TEST_F(Navigation, ARootThatOpenedBeforeItWasPushedIsNotBlocked) {
    SceneObject::Instantiate(Templates::Parse(R"({"base": "Kit/Navigation",
        "UINavigationController": {"useManualAwake": true}, "children": [{"name": "early", "StepPanel": {}}]})"));
    Frames::Run(3);
    nav().ManualAwake();
    EXPECT_EQ(nav().topPanel()->object().name, "early");
    EXPECT_FALSE(nav().isOpenedBlocker());
}

TEST_F(Navigation, APanelThatCannotBeMadeIsLoggedAndChangesNothing) {
    for (const std::string type : {"unheard_of", "lost"}) {
        const LogCapture log;
        EXPECT_FALSE(Push(type));
        EXPECT_TRUE(log.Contains(type));
        EXPECT_TRUE(nav().isStaticPanelTop());
        EXPECT_FALSE(nav().isOpenedBlocker());
    }
}

TEST_F(Navigation, TheBackdropHandsOnPressesAndCanBeDeclined) {
    EXPECT_FALSE(nav().PushPanel("card", PanelBackdropType::None)->GetBackdrop());
    const auto card = Push("card");
    int presses = 0;
    TouchListener& touches = TouchListener::Of(card->GetBackdrop()->object());
    card->CatchFallThroughTouchEvent([&] { ++presses; }, false);
    touches.OnPress(true);
    touches.OnPress(false);
    card->CatchFallThroughTouchEvent(nullptr, false);
    touches.OnPress(true);
    EXPECT_EQ(presses, 1);
}

TEST_F(Navigation, ADialogOverAnotherDarkensTheCardBeneath) {
    const auto lower = Push("card");
    const float veil = lower->GetBackdrop()->color.a;
    ASSERT_GT(veil, 0);
    ASSERT_LT(veil, 1);
    const float stacked = Push("card")->GetBackdrop()->color.a;
    EXPECT_FLOAT_EQ(1 - stacked, (1 - veil) / 4);
    EXPECT_EQ(nav().PushPanel("card", PanelBackdropType::Transparent)->GetBackdrop()->color.a, 0);

    // A panel beneath that has no veil of its own is a card all the same; one closing goes.
    nav().PopToRootPanel();
    Push("plain");
    EXPECT_FLOAT_EQ(Push("card")->GetBackdrop()->color.a, stacked);
    nav().PopToRootPanel();
    Push("card")->Close();
    EXPECT_EQ(Push("card")->GetBackdrop()->color.a, veil);
}

TEST_F(Navigation, TheBackKeyReachesItsTargetWhileThatLives) {
    const auto plain = Push("plain");
    Scene::FindFirst<BackButtonController>()->Init(*plain);
    for (int press = 0; press < 2; ++press) {
        Input::Post({InputEvent::Type::Back});
        Frames::Run();
        EXPECT_FALSE(plain);
    }
    nav().GoBack();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(Navigation, ATemplateNamesWhatTheBackKeyReaches) {
    SceneObject& ui = SceneObject::Instantiate(Templates::Parse(R"({"base": "Kit/Navigation", "children": [
        {"name": "lobby", "StepPanel": {}}, {"name": "keys", "BackButtonController": {"backButtonTarget": "lobby"}}]})"));
    const Ref<SceneObject> lobby = ui.FindChild("lobby");
    Frames::Run();
    Input::Post({InputEvent::Type::Back});
    Frames::Run(2);
    EXPECT_FALSE(lobby);
}

TEST_F(Navigation, OnlyTheLaterOfTwoSceneChangesIsLoadedAndItsCurtainStaysUntilTakenDown) {
    const Ref<UINavigationController> old = nav();
    int leavings = 0;
    nav().onBeforeChangeScene.Add([&] { ++leavings; });
    nav().ChangeSceneToTitle();
    Frames::Run(3);
    nav().ChangeScene("slow");
    ASSERT_TRUE(Frames::RunUntil([&] { return !old; }));
    EXPECT_EQ(leavings, 1);
    EXPECT_EQ(UINavigationController::GetSceneHistoryLog(), "slow");
    EXPECT_EQ(UINavigationController::prevScene(), nullptr);

    Frames::RunFor(2);
    EXPECT_EQ(nav().GetLoadingPanel()->state(), LoadingState::Opened);
    nav().GoBack();
    EXPECT_FALSE(nav().isChangingScene());
    bool done = false;
    nav().OnInitializedScene([&] { done = true; });
    ASSERT_TRUE(Frames::RunUntil([&] { return done; }));
    EXPECT_FALSE(nav().GetLoadingPanel()->object().activeSelf());

    nav().GoBack();
    Frames::RunFor(2);
    EXPECT_EQ(UINavigationController::scene()->name, "quick");
    EXPECT_EQ(UINavigationController::prevScene()->name, "slow");
}

TEST_F(Navigation, APanelHandedToTheNextSceneOpensThereOnce) {
    nav().ChangeScene("quick", "card");
    Frames::RunFor(2);
    EXPECT_EQ(nav().topPanelType(), "card");
    EXPECT_FALSE(nav().GetLoadingPanel()->object().activeSelf());
    nav().ReloadScene();
    Frames::RunFor(2);
    EXPECT_FALSE(nav().hasOpenedPanel());
}

TEST_F(Navigation, ThePushBehindTheCurtainWaitsUntilThePanelHasStarted) {
    std::string steps;
    Routines::Start(PushBehindCurtain(&steps));
    Frames::RunFor(2);
    EXPECT_EQ(steps, "covered ");
    nav().topPanel().As<StepPanel>()->SetStarted();
    Frames::RunFor(2);
    EXPECT_EQ(steps, "covered uncovered plain");
}

TEST_F(Navigation, ANewToastPushesTheOlderOnesDown) {
    for (int id : {1, 2, 3}) nav().ShowToastMessage("hello", "Note", id);
    const SceneObject& container = *Scene::Find("_PanelToastMessage/_Container");
    EXPECT_EQ(container.child(0).localPosition().y, -200);
    EXPECT_EQ(container.child(2).localPosition().y, 0);
    EXPECT_TRUE(nav().HasToastMessage(2));
    EXPECT_FALSE(nav().HasToastMessage(4));
    nav().ChangeSceneToTitle();
    EXPECT_FALSE(nav().HasToastMessage());
}

TEST_F(Navigation, ButtonsBesideThePanelsReachTheController) {
    SceneObject& ui = SceneObject::Instantiate(Templates::Parse(R"({"base": "Kit/Navigation", "children": [
        {"name": "lobby", "StepPanel": {}},
        {"name": "bar", "children": [
            {"name": "btnPush", "Button": {"onClick": "PushPanel:plain"}},
            {"name": "btnPop", "Button": {"onClick": "PopPanel"}},
            {"name": "btnToRoot", "Button": {"onClick": "PopToRootPanel"}},
            {"name": "btnNote", "Button": {"onClick": "ShowToastMessage:Note"}},
            {"name": "btnClear", "Button": {"onClick": "ClearToastMessages"}},
            {"name": "btnTitle", "Button": {"onClick": "ChangeSceneToTitle"}}]}]})"));
    const auto tap = [&](const std::string& name) {
        ui.FindChild("bar/" + name)->GetComponent<Button>()->onClick.Invoke();
    };
    Frames::Run();
    const Ref<UINavigationController> controller = nav();

    for (int push = 0; push < 3; ++push) tap("btnPush");
    tap("btnPop");
    EXPECT_EQ(controller->stack().size(), 3u);
    tap("btnToRoot");
    EXPECT_TRUE(controller->isStaticPanelTop());
    tap("btnNote");
    EXPECT_TRUE(controller->HasToastMessage());
    tap("btnClear");
    EXPECT_FALSE(controller->HasToastMessage());
    tap("btnTitle");
    EXPECT_TRUE(Frames::RunUntil([&] { return !controller; }));
}

TEST_F(Navigation, ASceneSetUpCanWorkTheLayersOverThePanelsByName) {
    ASSERT_TRUE(root()->RunAction("Hide"));
    EXPECT_FALSE(root()->object().activeSelf());
    ASSERT_TRUE(root()->RunAction("Show"));
    EXPECT_TRUE(root()->object().activeSelf());

    for (const std::string isOn : {"true", "false"}) {
        ASSERT_TRUE(nav().RunAction("ToggleBlockerPanel", isOn));
        EXPECT_EQ(nav().isOpenedBlocker(), isOn == "true");
        ASSERT_TRUE(nav().RunAction("ToggleLoadingPanel", isOn));
        EXPECT_EQ(nav().GetLoadingPanel()->object().activeSelf(), isOn == "true");
    }
    ASSERT_TRUE(nav().RunAction("OpenLoadingPanel", "Opened"));
    EXPECT_EQ(nav().GetLoadingPanel()->state(), LoadingState::Opened);
    ASSERT_TRUE(nav().GetLoadingPanel()->RunAction("Init", "Closed"));
    EXPECT_EQ(nav().GetLoadingPanel()->state(), LoadingState::Closed);
    EXPECT_THROW(nav().RunAction("OpenLoadingPanel", "Shut"), std::invalid_argument);

    auto& fade = *Scene::FindFirst<TranstionControllerBase>(true);
    ASSERT_TRUE(fade.RunAction("Exit"));
    EXPECT_TRUE(fade.object().activeSelf());
    ASSERT_TRUE(fade.RunAction("ToggleVisible", "false"));
    EXPECT_FALSE(fade.object().activeSelf());

    nav().ShowToastMessage("hello", "Note", 7);
    auto& toast = *Scene::FindFirst<ToastMessage>();
    ASSERT_TRUE(toast.RunAction("SetMessage", "bye|now"));
    EXPECT_EQ(toast.object().GetComponent<Label>()->text(), "bye|now");
    EXPECT_EQ(toast.id(), -1);
}
