/*
 * Checks what the analytics calls leave behind in the local journals, and how events pass from the
 * static functions through the installed implementation to a backend. Init chooses that
 * implementation and has to come before tracking, as earlier events are dropped. The journals are
 * files in the test's data directory, so the tests read them back as JSON lines. Further cases
 * cover the app platform's start-up check, which needs a frame to finish, and a fan-out to several
 * implementations.
 */
#include "framework/services/analytics/AnalyticControl.h"
#include "framework/services/analytics/AppPlatformImpl.h"
#include "framework/services/analytics/MultiAnalyticsImpl.h"
#include "framework/services/analytics/StackTrace.h"
#include "platform/services/analytics/LocalAnalytics.h"
#include "tests/framework/services/ServiceTest.h"

using namespace Tavrin;
using namespace Tavrin::AnalyticControl;
using Reports = ServiceTest;

TEST_F(Reports, ReachTheJournalAsNamedEventsWithoutTheKey) {
    // Must leave no trace: the expected lines below hold nothing for it.
    TrackView("before there is an implementation");
    Init({{"API_KEY", "SECRET"}});
    // The second Init adds no further entry; the journal starts with just one line that has
    // neither name nor parameters, printed as "nullnull".
    Init({{"API_KEY", "SECRET"}});
    StringTable own{{"cid", "mine"}, {"mode", "stage"}};
    TrackBuy("coin", 100);
    TrackUse("life", 1, "map");
    // The function writes into the caller's table: "cid" changes from "mine" to "PLAYING_3",
    // "mode" stays, and the score 12.5 is added as "12.50".
    TrackPlayingEnd(3, 12.5f, true, own);
    // Values of mixed types arrive as text: 0.1f becomes "0.1" without float noise, and a null
    // becomes an empty string instead of dropping its key.
    TrackCustomEvent("RUN", ObjectTable{{"time", 0.1f}, {"food", 7}, {"deco", nullptr}});
    RecordCustomException("IOError", "boom", StackTrace{{{"Saves", "Write", "Saves.cpp", 12}}});

    std::vector<std::string> lines;
    for (Engine::Json& entry : Journal("analytics.jsonl"))
        lines.push_back(entry["name"].dump() + entry["parameters"].dump());
    const std::vector<std::string> expected{
        "nullnull",
        R"("BUY"{"cid":"coin","amount":"100"})",
        R"("USE"{"cid":"life","success":"1","where":"map","amount":"1"})",
        R"("GAME_CLEAR"{"cid":"PLAYING_3","mode":"stage","success":"1","score":"12.50"})",
        R"("RUN"{"time":"0.1","food":"7","deco":""})",
        R"("ERROR_CLIENT"{"cid":"CUSTOM_EXCEPTION","where":"IOError: boom","description":"<Saves.cpp, L12> Saves:: Write\n"})"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(own.at("score"), "12.50");
    EXPECT_EQ(Engine::Files::Read(data.path() / "analytics.jsonl")->find("SECRET"), std::string::npos);
}

TEST_F(Reports, NeverFillTheDisk) {
    Init({});
    // Writes about a megabyte in total. No file may exceed the journal's limit, and whatever is
    // given up to keep it, the newest entry must survive.
    for (int i = 0; i < 100; ++i) TrackView(std::to_string(i), std::string(10'000, 'x'));
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
        EXPECT_LE(file.file_size(), Engine::Journal::SIZE_LIMIT);
    EXPECT_EQ(Journal("analytics.jsonl").back()["parameters"]["cid"], "99");
}

TEST_F(Reports, AFailedDependencyCheckReleasesThoseWhoWaitAndCanBeRepeated) {
    auto& platform = Engine::AppPlatform::Install<Engine::LocalAppPlatform>();
    platform.checks.SetMode(Mode::Fail);
    AppPlatformImpl::InitOnly();
    EXPECT_FALSE(AppPlatformImpl::isFinishedCheckAndFixDependenciesAsync());
    Frames::Run();
    // Finished means only that the check is over, not that it succeeded. Whoever waits for it is
    // released after a failure too, while collecting stays off.
    EXPECT_TRUE(AppPlatformImpl::isFinishedCheckAndFixDependenciesAsync());
    EXPECT_FALSE(platform.collecting);

    platform.checks.SetMode(Mode::Succeed);
    AppPlatformImpl::InitOnly();
    Frames::Run();
    EXPECT_TRUE(platform.collecting);
}

TEST_F(Reports, TheAppPlatformDropsEventsUntilStartedButAlwaysTellsTheCrashReporter) {
    Init(std::make_shared<AppPlatformImpl>(), {});
    // Sent before the first frame, so the platform has not started: the event is lost to its
    // journal, but the crash reporter receives the line, with the place ahead of the code.
    TrackClientError("7", "shop", "empty");
    Frames::Run();
    TrackTutorial(2);
    EXPECT_EQ(Journal("crashes.jsonl").at(0)["line"], "shop:: 7:: empty");
    ASSERT_EQ(Journal("app-platform.jsonl").size(), 1u);
    EXPECT_EQ(Journal("app-platform.jsonl")[0]["parameters"]["cid"], "TUTO_2");
}

TEST_F(ServiceTest, TheFanOutReachesEachMemberInItsOwnFormUntilOneThrows) {
    struct Member : AnalyticsImpl {
        Member(std::string name, std::string& heard) : name(name), heard(heard) {}
        // Asks for string parameters, so the fan-out has to convert an object table first: the
        // number 3 reaches this member as "3".
        AnalyticParameterType parameterType() const override { return AnalyticParameterType::StringString; }
        using AnalyticsImpl::TrackCustomEvent;
        void TrackCustomEvent(const std::string& event, const StringTable& parameters) override {
            heard += name + event + parameters.at("stage");
            if (event == "!") throw std::runtime_error("down");
        }

        std::string name;
        // Refers to the test's string, which therefore has to outlive the members.
        std::string& heard;
    };
    std::string heard;
    const auto fanOut = std::make_shared<MultiAnalyticsImpl>();
    fanOut->AddImpl(std::make_shared<Member>("a", heard)).AddImpl(std::make_shared<Member>("b", heard));
    AnalyticControl::Init(fanOut, {});
    AnalyticControl::TrackCustomEvent("=", ObjectTable{{"stage", 3}});
    EXPECT_THROW(AnalyticControl::TrackCustomEvent("!", StringTable{{"stage", "4"}}), std::runtime_error);
    // Both members hear "=" in the order they were added. At "!" the first one throws, so the
    // second is never reached and the exception passes through to the caller.
    EXPECT_EQ(heard, "a=3b=3a!4");

    AnalyticControl::Init({});
    EXPECT_NE(AnalyticControl::impl(), fanOut.get());
}
