/*
 * Drives the social layer against a local games service whose answers can be made to succeed, fail
 * or stall. Requests go through SocialControl, frames are run to let the answers arrive, and the
 * fixture's notes are compared in order. What is on disk lies in the fixture's data folder, so it
 * outlasts a relaunch within a test, while the control and the service are replaced.
 */
#include "framework/services/social/SocialControl.h"
#include "framework/services/social/SocialRanks.h"
#include "platform/services/games/LocalGamesService.h"
#include "tests/framework/services/ServiceTest.h"

using namespace Tavrin;
using Engine::GamesService;

namespace {

class SignIn : public ServiceTest {
protected:
    // Asked for afresh at each use, because Relaunch destroys the object behind it and a kept
    // reference would dangle.
    static SocialControl& social() { return SocialControl::instance(); }

    void Relaunch() {
        social().object().DestroyNow();
        games = GamesService::Install<Engine::LocalGamesService>();
    }
    // Expects an answer within two frames: back() on an empty list is undefined, so a test that
    // stalls the service has to call social() directly, as the one about silence does.
    bool Check() {
        social().Check(Note());
        Frames::Run(2);
        return answers.back();
    }
    bool Login() {
        social().Login(Note());
        Frames::Run(2);
        return answers.back();
    }

    // Initialised after the base class, so the service is installed when the data folder is
    // already set.
    Engine::Ref<Engine::LocalGamesService> games = GamesService::Install<Engine::LocalGamesService>();
};

struct BrokenGamesService : Engine::LocalGamesService {
    void ReportScore(const std::string&, int64_t, Engine::Delegate<void(bool)>) override {
        throw std::runtime_error("The service is gone");
    }
};

} // namespace

TEST_F(SignIn, IsAutomaticFromTheFirstAgreementUntilTheSignOut) {
    EXPECT_FALSE(Check());
    EXPECT_EQ(social().type(), "99");
    EXPECT_TRUE(Login());
    const std::string id = social().userId();
    EXPECT_EQ(social().userName().find(id), std::string::npos);

    Relaunch();
    EXPECT_TRUE(Check());
    EXPECT_EQ(social().userId(), id);
    EXPECT_EQ(social().type(), "7");

    social().Logout();
    Relaunch();
    EXPECT_FALSE(Check());
}

TEST_F(SignIn, AFailureOrARefusalClosesTheWaitingPanelAndOpensNoView) {
    EXPECT_EQ(social().userName(), "User#");
    std::string seen;
    // The view leaves its mark in the same string as the login handles, so their order is checked
    // along with their number.
    games->leaderboardFace = [&] { seen += "view "; };
    const auto openLeaderboard = [&] {
        social().RegistLoginHandle([&] { seen += "start "; }, [&](bool success) { seen += success ? "yes " : "no "; });
        social().ShowLeaderboard(Note());
        Frames::Run(2);
    };

    games->signIns.SetMode(Mode::Fail);
    openLeaderboard();
    games->signIns.SetMode(Mode::Succeed);
    games->signInFace = [](auto&, auto onAnswer) { onAnswer(false); };
    openLeaderboard();
    games->signInFace = nullptr;
    openLeaderboard();
    openLeaderboard();
    // The first two attempts, a failure and a refusal, each close with "no" and show no view. The
    // third signs in and opens it. The fourth finds the player signed in, so neither handle runs
    // and just "view" is added.
    EXPECT_EQ(seen, "start no start no start yes view view ");
    EXPECT_EQ(answers, (Answers{false, false, true, true}));
}

TEST_F(SignIn, ADeclinedProfileIsOfferedAgainUnderTheSameName) {
    std::vector<std::string> offered;
    bool agree = false;
    games->signInFace = [&](const std::string& name, auto onAnswer) {
        offered.push_back(name);
        onAnswer(agree);
    };
    EXPECT_FALSE(Login());
    EXPECT_FALSE(Login());
    agree = true;
    EXPECT_TRUE(Login());
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[1], offered[0]);
    EXPECT_EQ(offered[2], offered[0]);
    EXPECT_EQ(games->localUser().userName, offered[0]);
}

TEST_F(SignIn, SilenceEndsAfterThirteenSecondsUnlessThePlayerAskedAndALateAnswerCounts) {
    games->signIns.SetMode(Mode::Stall);
    // With true as the second argument the request has no time limit: 20 seconds pass without an
    // answer.
    social().Login(Note(), true);
    Frames::RunFor(20);
    social().Login(Note());
    // 12.9 seconds are still silent, and 0.2 more pass the limit of 13, which brings a single
    // false.
    Frames::RunFor(12.9);
    EXPECT_TRUE(answers.empty());
    Frames::RunFor(0.2);

    // Releases the stalled sign-in. The player ends up logged in, but the callback that has
    // already heard false is not called a second time.
    games->signIns.SetMode(Mode::Succeed);
    Frames::Run(2);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_TRUE(social().canUse() && social().isLogInSuccessed());
}

TEST_F(SignIn, AnAccessCodeNamesThePlayerOnce) {
    // A starting value that no answer gives, so the empty code received before the login can be
    // told from no answer at all.
    std::string code = "unanswered";
    const auto request = [&] {
        games->RequestServerAccessCode(false, [&](const std::string& issued) { code = issued; });
        Frames::Run(2);
    };
    request();
    EXPECT_EQ(code, "");
    Login();
    request();
    EXPECT_EQ(games->RedeemServerAccessCode(code).value().id, social().userId());
    // Redeeming uses the code up: the same one yields nothing the second time.
    EXPECT_FALSE(games->RedeemServerAccessCode(code));
}

TEST_F(SignIn, ABoardRanksEachProfilesBestScoreUnderItsName) {
    std::vector<std::string> names;
    for (int best : {10, 30, 20}) {
        games->SwitchProfile();
        social().Logout();
        Login();
        names.push_back(social().userName());
        social().SetScore("board", best);
        // A lower score after the best one must leave the board as it is.
        social().SetScore("board", 1);
        Frames::Run(2);
    }
    std::optional<SocialControl::UserRanks> page;
    // Asks for up to five places from the second on. Of 30, 20 and 10 that leaves 20 and 10, so
    // two entries come back while the total stays 3. The last profile to log in scored 20 and is
    // second; ranks[1] is the first profile with 10.
    social().LoadScores("board", 2, 5, [&](const auto& loaded) { page = loaded; });
    Frames::Run(4);

    ASSERT_EQ(page.value().ranks.size(), 2u);
    EXPECT_EQ(page->total, 3u);
    EXPECT_EQ(page->me.rank, 2);
    EXPECT_EQ(page->ranks[1].name, names[0]);
    EXPECT_EQ(page->ranks[1].score, 10);
}

TEST_F(SignIn, KnownProgressIsNotSentAgainAndAThrowingServiceStillAnswers) {
    games = GamesService::Install<BrokenGamesService>();
    Login();
    social().SetAchievement("first", 40);
    Frames::Run(2);
    answers.clear();

    // From here the service refuses requests, so a true can come just from what is remembered: 40
    // was accepted before and is not sent again. 50 is new and fails, and the exception thrown by
    // ReportScore reaches the caller as false.
    games->requests.SetMode(Mode::Fail);
    social().SetAchievement("first", 40, Note());
    social().SetAchievement("first", 50, Note());
    social().SetScore("board", 1, Note());
    Frames::Run(2);
    EXPECT_EQ(answers, (Answers{true, false, false}));
}

TEST_F(SignIn, RankedPagesAreFetchedOneAtATimeAndKept) {
    std::string heard;
    const auto fetch = [&](std::string board) {
        // The board's name is captured by value because the answer may come after fetch has
        // returned, when its parameter is gone.
        SocialRanks::Fetch(board, 1, 10, [&heard, board](const auto& ranks) { heard += board + (ranks ? "+" : "-"); });
    };
    fetch("a");
    ASSERT_TRUE(Login());
    Frames::Run(2);
    for (const char* board : {"a", "a", "b"}) fetch(board);
    // Stops at the first change. Board "b" is not there yet, which shows that it waits its turn,
    // and the two requests for "a" bring one answer between them.
    Frames::RunUntil([&] { return heard != "a-"; });
    EXPECT_EQ(heard, "a-a+");

    games->requests.SetMode(Mode::Fail);
    fetch("c");
    Frames::Run(4);
    games->requests.SetMode(Mode::Succeed);
    // No frame runs after these two calls, so both are answered on the spot from what was kept:
    // the page of "a" and also the failure of "c", although the service would succeed now.
    fetch("a");
    fetch("c");
    EXPECT_EQ(heard, "a-a+b+c-a+c-");
}
