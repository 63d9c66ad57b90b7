/*
 * Loads small templates and clicks their buttons to check that the action strings reach the right
 * component with the right argument. Each test registers the component types, builds its scene
 * from JSON, then triggers buttons by name or runs frames and reads the components' state. Ad
 * calls are observed through a recorder put in place of the service's implementation. Several
 * tests carry state from one click to the next, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ComponentTypes.h"
#include "framework/services/ads/AdControl.h"
#include "framework/services/social/SocialControl.h"
#include "framework/ui/visual/SpriteObject.h"
#include "framework/ui/visual/effects/QuadProgress.h"
#include "platform/assets/Templates.h"
#include "platform/motion/ParticleEmitter.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/images/Sprites.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/games/LocalGamesService.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

namespace {

/// Writes down which banner and fetch calls reach it.
class RecordedAds : public AdServiceImpl {
public:
    // The log belongs to the test, which reads and clears it between clicks; the recorder keeps a
    // reference to it.
    explicit RecordedAds(std::vector<std::string>& calls) : calls(calls) {}
    void ShowBanner(bool forceReload) override { calls.push_back(forceReload ? "show reloaded" : "show"); }
    void HideBanner(bool forceDestroy) override { calls.push_back(forceDestroy ? "hide destroyed" : "hide"); }
    void FetchInterstitial() override { calls.push_back("fetch interstitial"); }
    void FetchRewardVideo() override { calls.push_back("fetch video"); }
    void OpenTestSuite() override { calls.push_back("test suite"); }
    void SetGDPRConsent(bool confirm) override { calls.push_back(confirm ? "consent" : "no consent"); }
    void SetNoAdsPurchased(bool purchased) override { calls.push_back(purchased ? "no ads" : "ads"); }
    void SetBannerPosition(AdBannerPositionType position) override {
        calls.push_back(position == AdBannerPositionType::Top ? "top" : "bottom");
    }
    void SetFirstBannerDelay(int duration) override { calls.push_back("delay " + std::to_string(duration)); }
    // The callback is dropped without being called, so what is recorded is the request and its
    // timeout, not an outcome.
    void ShowInterstitial(AdCallback, int timeout) override {
        calls.push_back("interstitial " + std::to_string(timeout));
    }
    void ShowRewardVideo(AdCallback, int timeout) override { calls.push_back("video " + std::to_string(timeout)); }

private:
    std::vector<std::string>& calls;
};

SceneObject& Instantiate(const std::string& json) {
    return SceneObject::Instantiate(Templates::Parse(json));
}

void Click(const SceneObject& root, const char* button) {
    // Calls the handler directly, without any pointer input. Neither lookup is checked, so the
    // name must belong to a child that has a Button.
    root.FindChild(button)->GetComponent<Button>()->OnClick();
}

} // namespace

// A button in a template drives the visual helpers through their actions, arguments included.
TEST(ComponentActions, AButtonDrivesTheVisualHelpers) {
    // Comes before the template is built, because the JSON names components by type. Every test
    // here does this for itself and so can run alone.
    RegisterComponentTypes();
    // The vertical fit below depends on this shape of 1080 by 1920.
    Application::SetScreenSize({1080, 1920});
    Sprites::Add(Sprite::FromSvg("brick", R"(<svg width="48" height="24"><path d="M0 0h48v24H0z"/></svg>)"));
    SceneObject& root = Instantiate(R"({"children": [
        {"name": "outlined", "SpriteRenderer": {"sprite": "brick"}, "SpriteOutlineDetail": {"outlineSize": 1}},
        {"name": "sized", "SpriteRenderer": {"sprite": "brick"}, "SpriteObject": {}},
        {"name": "camera", "Camera": {"orthographicSize": 1}, "SpriteRenderer": {"sprite": "brick", "size": [20, 10]},
         "ViewportSpriteBoundFit": {"cam": ".", "cameraBoundSprite": ".", "startMode": "OnCreation",
                                    "fitMode": "Horizontal"}},
        {"name": "btnGo", "Widget": {}, "Button": {"silent": true, "onClick": [
            "outlined.UpdateOutline:3.5", "sized.Dispose", "camera.DoVerticalFit"]}},
        {"name": "btnAgain", "Widget": {}, "Button": {"silent": true, "onClick": ["outlined.UpdateOutline"]}}]})");
    // A Ref and not a plain reference, because the click disposes of this object and the test then
    // asks whether it is gone.
    const Ref<SceneObject> sized = root.FindChild("sized");
    const auto& outline = *root.FindChild("outlined")->GetComponent<SpriteRenderer>();
    const auto& camera = *root.FindChild("camera")->GetComponent<Camera>();
    Frames::Run();
    // The fit made at creation has replaced the authored 1 with 5, half of the sprite's height of
    // 10.
    ASSERT_NEAR(camera.orthographicSize, 5, 1e-4f);

    Click(root, "btnGo");
    EXPECT_EQ(outline.overrides.GetFloat("_OutlineSize"), 3.5f);
    EXPECT_FALSE(sized) << "disposed at once";
    // Half the sprite's width is 10, and 10 * 1920 / 1080 = 17.7778.
    EXPECT_NEAR(camera.orthographicSize, 17.7778f, 1e-3f) << "the width now spans the screen";

    // This entry has no argument, so it also shows that the earlier 3.5 did not replace the
    // authored `outlineSize`.
    Click(root, "btnAgain");
    EXPECT_EQ(outline.overrides.GetFloat("_OutlineSize"), 1) << "back to the authored size";
}

// The services that a menu places in its template offer what its buttons call; an unknown action would stop the load.
TEST(ComponentActions, ServiceButtonsReachTheirServices) {
    RegisterComponentTypes();
    // Buttons inside "services" name an action alone, while "btnOthers" stands beside it and has
    // to give the path. That last button is never clicked: for its entries, loading is the whole
    // check.
    SceneObject& menu = Instantiate(R"({"children": [
        {"name": "services", "AdControl": {}, "IAPControl": {}, "RateControl": {}, "SocialControl": {},
         "NTPService": {}, "ScreenShotMaker": {}, "LocalNotificationControl": {}, "children": [
            {"name": "btnAds", "Widget": {}, "Button": {"silent": true, "onClick": ["ShowBanner", "ShowBanner:true",
                "HideBanner", "HideBanner:true", "FetchAll", "FetchInterstitial", "OpenTestSuite"]}},
            {"name": "btnAdSettings", "Widget": {}, "Button": {"silent": true, "onClick": ["SetGDPRConsent:true",
                "SetGDPRConsent:false", "SetNoAdsPurchased:true", "SetBannerPosition:Top", "SetBannerPosition",
                "SetFirstBannerDelay:60", "ShowInterstitial:5", "ShowRewardVideo"]}}]},
        {"name": "btnOthers", "Widget": {}, "Button": {"silent": true, "onClick": ["services.RestorePurchases",
            "services.ShowPrompt", "services.ShowLeaderboard", "services.ShowAchievements", "services.Logout",
            "services.UpdateLoginState", "services.LoadAchievements", "services.Clear", "services.TakeScreenShot",
            "services.NTPService.Init"]}}]})");
    std::vector<std::string> calls;
    // The recorder has to be in place before the first click for the calls to land in `calls`.
    menu.FindChild("services")->GetComponent<AdControl>()->SetImpl(std::make_shared<RecordedAds>(calls));
    Click(*menu.FindChild("services"), "btnAds");
    // Seven entries make eight calls, since FetchAll asks for both an interstitial and a video.
    // Comparing whole vectors checks the order as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "show reloaded", "hide", "hide destroyed", "fetch interstitial",
                                               "fetch video", "fetch interstitial", "test suite"}));
    // Leaves only the second button's calls for the next comparison.
    calls.clear();
    Click(*menu.FindChild("services"), "btnAdSettings");
    // Two entries come without a value and show the defaults: SetBannerPosition gives the bottom,
    // and ShowRewardVideo waits 10.
    EXPECT_EQ(calls, (std::vector<std::string>{"consent", "no consent", "no ads", "top", "bottom", "delay 60",
                                               "interstitial 5", "video 10"}));
}

// A menu's buttons sign the player in and out; the sign-in at start asks again only when forced.
TEST(ComponentActions, SignInButtonsReachTheGamesService) {
    RegisterComponentTypes();
    GamesService::Install<LocalGamesService>();
    // "btnSignIn" runs two actions in order, clearing the handles before it logs in; the last
    // expectation rests on that order.
    SceneObject& menu = Instantiate(R"({"SocialControl": {}, "children": [
        {"name": "btnCheck", "Widget": {}, "Button": {"silent": true, "onClick": ["Check"]}},
        {"name": "btnRetry", "Widget": {}, "Button": {"silent": true, "onClick": ["Check:true"]}},
        {"name": "btnSignIn", "Widget": {}, "Button": {"silent": true, "onClick": ["ClearLoginHandle", "Login:true"]}},
        {"name": "btnSignOut", "Widget": {}, "Button": {"silent": true, "onClick": ["Logout"]}}]})");
    const auto& social = *menu.GetComponent<SocialControl>();
    // Clicks, lets two frames pass and then reads the state. The service is not reset between
    // calls, so each expectation below starts from where the one before it ended.
    const auto signedInAfter = [&](const char* button) {
        Click(menu, button);
        Frames::Run(2);
        return social.canUse();
    };
    EXPECT_FALSE(signedInAfter("btnCheck")) << "the first try asks nothing";
    EXPECT_FALSE(signedInAfter("btnCheck")) << "and after a failure there is no second one";
    EXPECT_TRUE(signedInAfter("btnRetry"));
    // Signing out also prepares the last step, where "btnSignIn" has to bring the player back from
    // the signed-out state.
    EXPECT_FALSE(signedInAfter("btnSignOut"));

    bool waited = false;
    // Had this handle outlived the clearing, the successful login that follows would be expected
    // to set `waited`.
    menu.GetComponent<SocialControl>()->RegistLoginHandle([&] { waited = true; }, nullptr);
    EXPECT_TRUE(signedInAfter("btnSignIn"));
    EXPECT_FALSE(waited) << "the handles were cleared first";
}

// The small scene helpers take their settings from a template and act on what it names.
TEST(ComponentActions, SceneHelpersActOnWhatTheirTemplateNames) {
    RegisterComponentTypes();
    Sprites::Add(Sprite::FromSvg("brick", R"(<svg width="4" height="4"><path d="M0 0h4v4H0z"/></svg>)"));
    // The sorter names "a" through `target` and the others through `targets`, so both ways of
    // naming are covered. The meter likewise finds its two labels by name.
    SceneObject& root = Instantiate(R"({"children": [
        {"name": "a", "SpriteRenderer": {"sprite": "brick"}},
        {"name": "b", "SpriteRenderer": {"sprite": "brick"}},
        {"name": "c", "SpriteRenderer": {"sprite": "brick"}},
        {"name": "sorter", "RendererSortingLayer": {"target": "a", "targets": ["b", "c"], "sortingLayer": "Overlay",
                                                    "sortingOrderInLayer": 7}},
        {"name": "frameTime", "Widget": {}, "Label": {}},
        {"name": "frameRate", "Widget": {}, "Label": {}},
        {"name": "meter", "TestFPS": {"lblFPS1": "frameTime", "lblFPS2": "frameRate", "frequency": 0.5}}]})");
    // Long enough for the meter, with its frequency of 0.5, to have filled in both labels.
    Frames::RunFor(3);

    for (const char* name : {"a", "b", "c"}) {
        const auto& renderer = *root.FindChild(name)->GetComponent<SpriteRenderer>();
        // The layer's name, "Overlay", has been turned into the number 2; the order of 7 is taken
        // as it stands.
        EXPECT_EQ(std::pair(renderer.sortingLayer, renderer.sortingOrder), std::pair(2, 7)) << name;
    }
    // At 60 frames a second a frame lasts 1000 / 60 = 16.67 ms, shown with one decimal.
    EXPECT_EQ(root.FindChild("frameTime")->GetComponent<Label>()->text(), "16.7 ms (60 fps)");
    EXPECT_EQ(root.FindChild("frameRate")->GetComponent<Label>()->text(), "60");
}

// The emitter on the same object offers a "Play" and a "Stop" of its own, so the entries name the burst's type.
TEST(ComponentActions, AButtonFiresAndClearsAParticleBurst) {
    RegisterComponentTypes();
    // With `autoPlay` off on both particle components, the particles counted below come from the
    // clicks. The "." entries point the control at components on its own object.
    SceneObject& root = Instantiate(R"({"children": [
        {"name": "burst", "ParticleEmitter": {"autoPlay": false, "maxParticles": 10, "shapeDepth": 5},
         "VacuumParticles": {"autoPlay": false}, "ParticleBurstControl": {"ps": ".", "vp": "."}},
        {"name": "btnFire", "Widget": {}, "Button": {"silent": true, "onClick": "burst.ParticleBurstControl.Play:3"}},
        {"name": "btnFireDefault", "Widget": {}, "Button": {"silent": true, "onClick": "burst.ParticleBurstControl.Play"}},
        {"name": "btnStop", "Widget": {}, "Button": {"silent": true, "onClick": "burst.ParticleBurstControl.Stop"}}]})");
    const auto& emitter = *root.FindChild("burst")->GetComponent<ParticleEmitter>();
    Click(root, "btnFire");
    // The burst is counted after a frame has run, whereas Stop is checked straight after its click
    // and so has to clear the particles at once.
    Frames::Run();
    EXPECT_EQ(emitter.particleCount(), 3);
    Click(root, "btnStop");
    EXPECT_EQ(emitter.particleCount(), 0);
    // Starts from the emptied emitter, so the 5 is this burst alone and not a sum with the earlier
    // 3.
    Click(root, "btnFireDefault");
    Frames::Run();
    EXPECT_EQ(emitter.particleCount(), 5) << "the smallest burst";
}

// Entries give a number or a colour after the colon; one that gives neither is logged and changes nothing.
TEST(ComponentActions, ValuesAfterTheColonReachTheHelpers) {
    RegisterComponentTypes();
    Sprites::Add(Sprite::FromSvg("brick", R"(<svg width="48" height="24"><path d="M0 0h48v24H0z"/></svg>)"));
    // "btnGo" covers a whole number, a colour and a fraction across three objects. Both entries of
    // "btnWrong" name real actions and fail on their values alone.
    SceneObject& root = Instantiate(R"({"children": [
        {"name": "sized", "SpriteRenderer": {"sprite": "brick"}, "SpriteObject": {}},
        {"name": "bar", "MeshRenderer": {}, "QuadProgress": {}},
        {"name": "burst", "ParticleEmitter": {"autoPlay": false, "shapeDepth": 5},
         "VacuumParticles": {"autoPlay": false}, "ParticleBurstControl": {"ps": ".", "vp": "."}},
        {"name": "btnGo", "Widget": {}, "Button": {"silent": true, "onClick": ["sized.SetSize:24",
            "sized.SetColor:#00FF00", "bar.SetProgress:0.25", "burst.ParticleBurstControl.Init:25"]}},
        {"name": "btnWrong", "Widget": {}, "Button": {"silent": true, "onClick": ["sized.SetRadius:wide",
            "sized.SetColor:nowhere"]}}]})");
    const auto& sized = *root.FindChild("sized")->GetComponent<SpriteObject>();
    Frames::Run();

    Click(root, "btnGo");
    Frames::Run();
    EXPECT_EQ(sized.size(), 24);
    // The brick is 48 wide, so a size of 24 makes a scale of 24 / 48 = 0.5, on all three axes.
    EXPECT_EQ(sized.object().localScale(), Vec3(0.5f));
    // The entry gives no alpha, and the colour comes out opaque.
    EXPECT_EQ(sized.sprite->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(root.FindChild("bar")->GetComponent<QuadProgress>()->progress(), 0.25f);
    // 5 + 25 / 10 is 7.5, and the fraction is dropped.
    EXPECT_EQ(root.FindChild("burst")->GetComponent<ParticleEmitter>()->particleCount(), 7) << "five and a tenth of 25";

    // Created after the good click, so that the lines counted are those of the wrong one.
    const LogCapture errors;
    Click(root, "btnWrong");
    // One line for each entry: the first failure does not keep the second from being tried.
    EXPECT_EQ(errors.lines().size(), 2u);
    EXPECT_TRUE(errors.Contains("wide"));
    // Size and colour still hold what "btnGo" set, so a refused value does not fall back to a
    // default either.
    EXPECT_EQ(sized.size(), 24);
    EXPECT_EQ(sized.sprite->color, (Color{0, 1, 0, 1}));
}
