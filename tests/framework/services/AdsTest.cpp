/*
 * Drives the ad facade from a call to its answer, against a local network whose loads and shows
 * can be told to succeed, fail or stall. A show first needs a loaded ad and then an opening, and
 * the callback made by Note() adds the result to answers, which the tests compare in order. Frames
 * are run to reach time-outs, while the first banner's delay is reached by advancing the wall
 * clock. The facade is a singleton, so the network has to be in place before Init connects a
 * service to it.
 */
#include <cstdlib>

#include "framework/services/ads/AdControl.h"
#include "framework/services/ads/AdServiceEditor.h"
#include "platform/base/WallClock.h"
#include "platform/scene/Time.h"
#include "platform/services/ads/LocalAdNetwork.h"
#include "tests/framework/services/ServiceTest.h"

using namespace Tavrin;
using Engine::AdEvent;
using Engine::SceneObject;

namespace {

/// Keeps hold of the newest ad, so that a test can speak for the network.
struct WatchedAdNetwork : Engine::LocalAdNetwork {
    // Ownership goes to the caller as in the base class. The reference kept here moves on with the
    // next CreateAd, so a test that needs a particular ad has to copy it first.
    std::unique_ptr<Engine::Ad> CreateAd(Engine::AdPlacement placement) override {
        auto ad = LocalAdNetwork::CreateAd(std::move(placement));
        newest = ad.get();
        return ad;
    }
    // Becomes empty when the ad is destroyed, so it can be tested before a late event is sent.
    Engine::Ref<Engine::Ad> newest;
};

class Ads : public ServiceTest {
protected:
    void Init() { ads.Init({}, false, true, false); }

    /// From now on ads stay on screen as an object named "ad".
    void KeepAdsOpen() {
        network.face = [](auto&, auto) { return Engine::Ref(SceneObject::Create("ad")); };
    }
    // Runs three frames before looking, so that a pending show or hide can take effect. Calling it
    // therefore moves the test on.
    static bool IsAdOnScreen() {
        Frames::Run(3);
        return Engine::Scene::Find("ad");
    }

    // Installed while the fixture is built, before a test body can call Init.
    WatchedAdNetwork& network = Engine::AdNetwork::Install<WatchedAdNetwork>();
    AdControl& ads = AdControl::instance();
};

} // namespace

TEST_F(ServiceTest, TheFacadeAnswersNoWithoutAServiceAndKeepsTheOneItWasGiven) {
    AdControl& ads = AdControl::instance();
    EXPECT_FALSE(ads.CanShowInterstitial() || ads.CanShowRewardVideo() || ads.available() || ads.isInited());
    EXPECT_FALSE(ads.onOpenedAd() || ads.onInitialized());

    // A service that shows nothing still says it could, and fetches both kinds in order.
    struct Silent : AdServiceImpl {
        // Only the fetches are overridden, so the answers checked below are those inherited from
        // AdServiceImpl: both kinds can be shown, yet a show reports false.
        void FetchInterstitial() override { fetched += "interstitial "; }
        void FetchRewardVideo() override { fetched += "video"; }
        std::string fetched;
    };
    const auto silent = std::make_shared<Silent>();
    ads.Init(silent);
    // An Init without a service must not replace the one already given, which the pointer
    // comparison proves.
    ads.Init();
    EXPECT_EQ(ads.impl(), silent.get());
    EXPECT_TRUE(ads.CanShowInterstitial() && ads.CanShowRewardVideo());
    ads.FetchAll();
    EXPECT_EQ(silent->fetched, "interstitial video");
    ads.ShowRewardVideo(Note());
    EXPECT_EQ(answers, Answers{false});
}

// Both shows must answer without a single frame being run: the first because Init has not happened
// yet, the second because the transport is offline.
TEST_F(Ads, AShowFailsAtOnceBeforeInitAndOffline) {
    ads.ShowInterstitial(Note());
    Init();
    transport->online = false;
    ads.ShowRewardVideo(Note());
    EXPECT_EQ(answers, (Answers{false, false}));
}

TEST_F(Ads, BothKindsReportSuccessFailureAndSilence) {
    Init();
    const struct {
        Mode load, show;
        // The result is what both callbacks receive. The flag is set only for a load that never
        // ends, not for one that fails.
        bool result, timedOut;
    } cases[] = {{Mode::Fail, Mode::Succeed, false, false},
                 {Mode::Stall, Mode::Succeed, false, true},
                 {Mode::Succeed, Mode::Fail, false, false},
                 {Mode::Succeed, Mode::Succeed, true, false}};
    for (const auto [load, show, result, timedOut] : cases) {
        answers.clear();
        network.loads.SetMode(load);
        network.shows.SetMode(show);
        ads.ShowInterstitial(Note(), 5);
        ads.ShowRewardVideo(Note(), 5);
        Frames::RunFor(4.9);
        // The limit is 5 seconds. At 4.9 a stalled load has not answered yet, while the three
        // other cases have; the next 6 seconds carry the stalled one past its limit.
        EXPECT_EQ(answers.empty(), timedOut);
        Frames::RunFor(6);
        EXPECT_EQ(answers, (Answers{result, result}));
        EXPECT_EQ(ads.isRequestInterstitialTimeout(), timedOut);
        EXPECT_EQ(ads.isRequestVideoTimeout(), timedOut);
    }
}

// The limit of 1 second covers the load alone. The ad has loaded but its opening stalls for 3
// seconds, which gives neither an answer nor a time-out, and the show still succeeds once openings
// work again.
TEST_F(Ads, ALoadInTimeEndsTheTimeOutHoweverLongTheAdTakesToOpen) {
    Init();
    network.shows.SetMode(Mode::Stall);
    ads.ShowInterstitial(Note(), 1);
    Frames::RunFor(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(ads.isRequestInterstitialTimeout());
    network.shows.SetMode(Mode::Succeed);
    Frames::RunFor(1);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(Ads, ARewardMayComeHalfASecondAfterTheClose) {
    Init();
    KeepAdsOpen();
    // A reward 0.3 seconds after the close still counts and gives true; after 0.8 seconds the show
    // has already been answered with false.
    for (double delay : {0.3, 0.8}) {
        ads.ShowRewardVideo(Note());
        Frames::RunFor(1);
        const Engine::Ref<Engine::Ad> video = network.newest;
        video->onEvent(AdEvent::Closed);
        Frames::RunFor(delay);
        // By the later delay the ad may have been destroyed, so the reference is tested before it
        // is used.
        if (video) video->onEvent(AdEvent::EarnedReward);
        Frames::RunFor(1);
    }
    EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(Ads, AListenerHearsOneOpeningAndACallbackMayShowTheNextAd) {
    Init();
    int openings = 0;
    ads.onOpenedAd()->AddListener([&](float) { ++openings; });
    // The second show starts inside the first one's callback, so the service must be ready for a
    // new show before it calls back. Only the inner show uses Note(), hence one answer for two
    // ads, and the listener counts one opening rather than two.
    ads.ShowInterstitial([&](bool) { ads.ShowInterstitial(Note()); });
    Frames::RunFor(1);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(openings, 1);
}

TEST_F(Ads, ACancelledShowSaysNothingAndTheNextOneWorks) {
    Init();
    network.loads.SetMode(Mode::Stall);
    ads.ShowRewardVideo(Note(), 1);
    ads.CancelRewardVideo();
    // Runs well past the limit of 1 second: a cancelled show must neither raise the time-out flag
    // later nor answer, so the one answer at the end belongs to the second show.
    Frames::RunFor(2);
    EXPECT_FALSE(ads.isRequestVideoTimeout());

    network.loads.SetMode(Mode::Succeed);
    Frames::RunFor(1);
    ads.ShowRewardVideo(Note());
    Frames::RunFor(1);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(Ads, ABannerHiddenWhileItLoadsStaysHidden) {
    Init();
    KeepAdsOpen();
    ads.ShowBanner();
    // The hide comes before any frame has run, while the banner is still loading. The finished
    // load must not bring it onto the screen.
    ads.HideBanner();
    EXPECT_FALSE(IsAdOnScreen());
    EXPECT_FALSE(ads.isVisibleBanner());

    ads.ShowBanner();
    EXPECT_TRUE(IsAdOnScreen());
    // Still 1, because the banner loaded during the hidden phase is used again.
    EXPECT_EQ(ads.reqCountBanner(), 1);

    // A destroyed banner forgets that it had loaded, so the next show asks for a new one.
    ads.HideBanner(true);
    EXPECT_FALSE(IsAdOnScreen());
    ads.ShowBanner();
    EXPECT_TRUE(IsAdOnScreen());
    EXPECT_EQ(ads.reqCountBanner(), 2);

    // The purchase also has to take away the banner that is on screen at this point, and not just
    // refuse new ones.
    ads.SetNoAdsPurchased(true);
    ads.ShowBanner();
    EXPECT_FALSE(IsAdOnScreen());
    EXPECT_FALSE(ads.isVisibleBanner());
}

TEST_F(Ads, TheFirstBannerWaitsForItsTimeUnlessHiddenMeanwhile) {
    Init();
    KeepAdsOpen();
    for (bool hidden : {true, false}) {
        ads.SetFirstBannerDelay(60);
        ads.ShowBanner();
        // Asking twice during the delay must not lead to two banners.
        ads.ShowBanner();
        EXPECT_FALSE(IsAdOnScreen());
        if (hidden) ads.HideBanner();
        Engine::WallClock::Advance(std::chrono::seconds(61));
        EXPECT_EQ(IsAdOnScreen(), !hidden);
    }
    // One request for both rounds: the hidden round makes none, and the repeated show in the
    // second round adds none.
    EXPECT_EQ(ads.reqCountBanner(), 1);
}

TEST_F(Ads, ConsentGivenBeforeInitReachesThePartnersAndTheRequests) {
    setenv("LC_ALL", "de_DE.UTF-8", true);
    using Consents = std::map<int, std::string>;
    ads.SetGDPRConsent(true);
    EXPECT_TRUE(ads.GetGDPRConsent());
    Init();
    ads.FetchInterstitial();
    // Partners get the same consent in different spellings. A refusal is "0" or "false" for the
    // first four keys but "2" for key 4.
    EXPECT_EQ(network.consents, (Consents{{0, "1"}, {1, "true"}, {2, "true"}, {3, "true"}, {4, "1"}}));
    EXPECT_TRUE(network.lastRequest.extras.empty());

    ads.SetGDPRConsent(false);
    ads.FetchRewardVideo();
    EXPECT_EQ(network.consents, (Consents{{0, "0"}, {1, "false"}, {2, "false"}, {3, "false"}, {4, "2"}}));
    // Refused consent travels with the ad request as an extra, while given consent leaves the
    // extras empty.
    EXPECT_EQ(network.lastRequest.extras.at("npa"), "1");
}

TEST_F(ServiceTest, SimulatedAdsSucceedInRealTimeAndKeepTheBannerDelay) {
    auto& simulated = AdControl::instance();
    simulated.SetImpl(std::make_shared<AdServiceEditor>());
    simulated.ShowInterstitial(Note());
    simulated.Init({}, false, false, true, Note());
    // With game time stopped, the simulated video still has to finish between 0.4 and 0.6 seconds
    // of real time.
    Engine::Time::SetScale(0);
    simulated.ShowRewardVideo(Note());
    Frames::RunFor(0.4);
    // False is the show before Init, true is the callback of Init itself; the video is still
    // running.
    EXPECT_EQ(answers, (Answers{false, true}));
    Frames::RunFor(0.2);
    EXPECT_EQ(answers, (Answers{false, true, true}));

    simulated.SetFirstBannerDelay(60);
    simulated.ShowBanner();
    Frames::Run();
    EXPECT_FALSE(simulated.isVisibleBanner());
    Engine::WallClock::Advance(std::chrono::seconds(60));
    Frames::Run();
    EXPECT_TRUE(simulated.isVisibleBanner());
    simulated.HideBanner();
    simulated.SetNoAdsPurchased(true);
    simulated.ShowBanner();
    EXPECT_FALSE(simulated.isVisibleBanner());
}
