/*
 * Tests what surrounds a run: signing in, tokens, shown names, refusals, what is stored or logged,
 * and how the settings are read. Most tests send requests as the fixture's player; those that need
 * a malformed form or another account call the server's Handle directly. Several compare whole
 * dumps of the database, so that a change in any table is noticed. The last test needs no server
 * and reads settings from the process's configuration.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/base/Config.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Session = ServerTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Session, ANewAccountHasItsStartingGiftsAndNoProgress) {
    Json status = Ask("status");
    EXPECT_EQ(status["money"], (Json{{"coin", 200}, {"ruby", 0}}));
    EXPECT_EQ(status["items"]["20100"], (Json{{"amount", 10}, {"remainTime", 0}}));
    EXPECT_EQ(status["items"]["20200"]["amount"], 3);
    EXPECT_EQ(status["record"], Json::object());
    // The frozen clock stands on a Wednesday, and the season is the week from Monday to Sunday
    // around it.
    EXPECT_EQ(status["season"]["dates"], "2026-01-05 – 2026-01-11");
    for (const char* flag : {"tg", "te", "cs", "cd", "eu", "hasSeasonResult"}) EXPECT_EQ(status[flag], 0) << flag;
}

TEST_F(Session, ProgressAndTokensSurviveARestart) {
    const TempFolder folder;
    // The database is a file, because the default in-memory one would not outlive its server.
    const auto settings = Settings(nullptr, folder.path() / "server.db");
    Restart(settings);
    ClearStage(1);
    const std::string oldToken = token;

    Restart(settings);
    EXPECT_NE(token, oldToken);
    // Restart has signed in anew, so the old token is put back by hand to show that the second
    // server still knows it.
    token = oldToken;
    EXPECT_EQ(Ask("status")["record"], (Json{{"1", 20'000}}));
}

// A game that has lost its preferences says nothing of what the player wears, and is told.
TEST_F(Session, KeepsWhatThePlayerWearsForAGameThatForgot) {
    EXPECT_FALSE(Ask("status").contains("worn")) << "nothing told yet";
    Arrange({{"snakes", {101}}, {"decos", {3}}});
    Ask("status", "wornSnake=101&wornDeco=3");
    EXPECT_EQ(Ask("status")["worn"], (Json{{"snake", 101}, {"deco", 3}}));
    // Snake 102 is not owned and leaves 101 in place, while taking the deco off with 0 is
    // accepted: the two are judged apart.
    Ask("status", "wornSnake=102&wornDeco=0");
    EXPECT_EQ(Ask("status")["worn"], (Json{{"snake", 101}, {"deco", 0}})) << "one that is not owned is not kept";
    EXPECT_EQ(CodeOf("status", "wornSnake=x"), 400);
}

TEST_F(Session, OnlyTheNewestTokensAreKnown) {
    const std::string first = token;
    // The fixture's own sign-in gave the first token, and eight newer ones push it out. The newest
    // must still work, whereas the first, an empty one and the player's id all give 405.
    for (int i = 0; i < 8; ++i) token = SignIn(PLAYER_ID);
    EXPECT_EQ(CodeOf("ping"), 0);
    for (const std::string& unknown : {first, std::string(), std::string(PLAYER_ID)}) {
        token = unknown;
        EXPECT_EQ(CodeOf("ping"), 405);
    }
}

TEST_F(Session, NoCredentialIsStoredOrLoggedNotEvenFromAnErrorReport) {
    const LogCapture log(Engine::LogLevel::Info);
    // The report quotes a token in its enciphered form, as a request carries it, next to the
    // player's id in the clear.
    const std::string quoted = Encipher("token=" + token);
    Json reply = Open(server->Handle("/api/error", Form("log=it broke at " + quoted + " for " + PLAYER_ID)));
    EXPECT_EQ(reply["id"], 1);

    EXPECT_THAT(Everything(), HasSubstr("it broke at"));
    for (const std::string& secret : {token, quoted, std::string(PLAYER_ID)}) {
        // Only the first 16 characters are searched for, so a copy that was cut short in the
        // database would be found as well.
        EXPECT_THAT(Everything(), Not(HasSubstr(secret.substr(0, 16))));
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(Session, ANameIsShownAsSentUnlessItHidesTextOrHoldsTheOwnId) {
    const std::string other = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";
    // A season score puts the other account at the top of the ranking, where its shown name can be
    // read. The fixture's player has no score and does the asking.
    Backend::Staging::Change(*server, other, {{"seasonScore", 5}});
    const char* const hidden = "the name holds a control or invisible character";
    // Each name is sent after "Bea", which stays when it is refused. Whether a name holds somebody else's id, or an id
    // that nobody has, makes no difference: no other account is looked at.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {" A%26B%3D C ", "A&B= C", nullptr},
        {"Ünïcödé name that runs on", "Ünïcödé name that ru", nullptr},
        {"سارة 🐍", "سارة 🐍", nullptr},
        {std::string("I am ") + PLAYER_ID, "I am 5f0c1d7e9a2b4c6", nullptr},
        {"I am ffffffffffffffffffffffffffffffff", "I am fffffffffffffff", nullptr},
        {"\u3000", "Bea", nullptr},
        {"Tab\tbed", "Bea", hidden},
        {"\u202Egnp.exe", "Bea", hidden},
        {"Bea\u2067x\u2069", "Bea", hidden},
        {"B\u200Bea", "Bea", hidden},
        {"B\u200Dea", "Bea", hidden},
        {"\uFEFFBea", "Bea", hidden},
        {"\u3164", "Bea", hidden},
        {"Be\u2028a", "Bea", hidden},
        {"B\u034Fea", "Bea", hidden},
        {"x" + other + "x", "Bea", "the name holds the player's id"}};
    for (const auto& [sent, shown, refusal] : cases) {
        // Resets the name before each case. The token returned is dropped on purpose, so Ask goes
        // on as the fixture's player.
        SignIn(other, "Bea");
        const Json reply = Open(server->Handle("/api/token", Form("playerId=" + other + "&playerName=" + sent)));
        // A refused name does not stop the sign-in; the refusal only comes along in the reply. A
        // name of nothing but space, such as U+3000, is passed over without one, and the old name
        // stays.
        EXPECT_TRUE(reply.contains("token")) << sent;
        EXPECT_EQ(reply.value("/nameRefused/e"_json_pointer, ""), refusal ? refusal : "") << sent;
        EXPECT_EQ(Ask("game/rank")["rankTop100"][0]["n"], shown) << sent;
    }

    // A status names the player by the id in its context.
    const std::string status =
        Form("token=" + token + "&playerName=" + PLAYER_ID, "1.0.0", std::string("uid=") + PLAYER_ID);
    EXPECT_EQ(Open(server->Handle("/api/status", status))["nameRefused"]["c"], 400);
    EXPECT_EQ(Ask("game/rank")["me"]["n"], "Ada");
}

TEST_F(Session, BadInputGetsACodeAndChangesNothing) {
    const std::string signedIn = "token=" + token;
    // Some cases differ by little: stage -1 is malformed and gives 400, while stage 0 is a number
    // with no stage and gives 404. 4294967297 is 2^32 + 1, which would become stage 1 if it were
    // cut to 32 bits. The byte C3 before a bracket is broken UTF-8.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"/api/nothing", Form(signedIn), 404},
        {"/api/ping", "", 400},
        {"/api/ping", "cv=1.0.0&_u=&_p=not*base64", 400},
        {"/api/ping", "cv=1.0.0&_u=&_p=QUJD", 400},
        {"/api/ping", "cv=1.0.0&_u=&_p=" + std::string(43, 'A') + ",", 400},
        {"/api/ping", Form(signedIn + "&token=another"), 400},
        {"/api/ping", Form(signedIn, "0.9.12"), 423},
        {"/api/token", Form("playerId=&playerName=Ada"), 400},
        {"/api/token", Form("playerId=new&playerName=\xC3("), 400},
        {"/api/token", Form("playerId=" + std::string(300, 'a')), 413},
        {"/api/error", Form("log=" + std::string(3 << 20, 'a')), 413},
        {"/api/game/start", Form(signedIn), 400},
        {"/api/game/start", Form(signedIn + "&stage=-1"), 400},
        {"/api/game/start", Form(signedIn + "&stage=4294967297"), 400},
        {"/api/game/start", Form(signedIn + "&stage=0"), 404},
        {"/api/shop/item/buy", Form(signedIn + "&pid=10101"), 404},
        {"/api/shop/coin/buy", Form(signedIn + "&pid=10102"), 402},
        {"/api/game/use", Form(signedIn + "&pid=40100"), 404}};
    const std::string before = Everything();
    for (const auto& [path, form, code] : cases)
        EXPECT_EQ(Open(server->Handle(path, form)).value("code", 0), code) << path << ' ' << form.substr(0, 80);
    // One comparison after all the cases is enough, since a row written by any of them would
    // remain in the dump.
    EXPECT_EQ(Everything(), before);
}

TEST_F(Session, DamagedPlayLogsNeverFaultTheServer) {
    std::mt19937 random(7);
    const std::string sound = Log(5, 9000, 5);
    for (int attempt = 0; attempt < 500; ++attempt) {
        // Each start costs a life, and a refused finish does not return it, so 500 attempts would
        // run out of them.
        Arrange({{"lives", 10}});
        Ask("game/start", "stage=1");
        // Every fifth log is cut at a random length, which may be 0; the others keep theirs. The
        // characters written over it belong to the web-safe Base64 alphabet, so that the damage
        // can get past the decoding. The fixed seed makes a failure repeatable.
        std::string log = sound.substr(0, attempt % 5 ? sound.size() : random() % sound.size());
        for (int i = 0; i < 3 && !log.empty(); ++i) log[random() % log.size()] = "A_g8"[random() % 4];
        // Both outcomes are right, because damage can leave a log that still bears out the claim.
        EXPECT_THAT(CodeOf("game/finish", "clear=1&stage=1&score=9000&food=5&logd=" + log), testing::AnyOf(0, 400));
    }
}

TEST_F(Session, StoredLogsAndReportsAreCapped) {
    Restart(
        Settings({{"keep", {{"playLogs", 2}, {"playLogBytes", 100}, {"errorReports", 3}, {"errorReportBytes", 10}}}}));
    for (int i = 1; i <= 5; ++i) {
        ClearStage(i, 30);
        // Ids go on counting to 5 although only three reports are kept.
        EXPECT_EQ(Open(server->Handle("/api/error", Form("log=a report of some length")))["id"], i);
    }
    server->WithStore([](Backend::Store& store) {
        EXPECT_EQ(store.db.Value<int>("SELECT count(*) FROM play_log"), 2);
        EXPECT_LE(store.db.Value<int>("SELECT max(length(log)) FROM play_log").value_or(0), 100);
        // Three reports of 10 bytes each remain, as the text sent is longer than that.
        EXPECT_EQ(store.db.Value<int>("SELECT sum(length(report)) FROM error_report"), 30);
    });
}

TEST(ServerSettings, ComeFromTheConfiguration) {
    using Backend::ServerSettings;
    EXPECT_TRUE(ServerSettings::FromConfig("", true).acceptTestReceipts);
    EXPECT_FALSE(ServerSettings::FromConfig("", false).acceptTestReceipts);

    // These values stay set for the calls that follow, so the two checks of the plain defaults
    // have to come first.
    Engine::Config::Set("ACCEPT_TEST_RECEIPTS", true);
    Engine::Config::Set("SERVER_RULES", {{"newAccount", {{"coins", 7}}}});
    const ServerSettings changed = ServerSettings::FromConfig("", false);
    // The configuration wins over the argument, which serves only when nothing is set.
    EXPECT_TRUE(changed.acceptTestReceipts);
    EXPECT_EQ(changed.rules.newAccount.coins, 7);
    // Naming only the coins leaves the other gifts of a new account as packaged.
    EXPECT_EQ(changed.rules.newAccount.lives, 10);

    // Each text is sound JSON and fails only as rules, for example through a misspelt key or a
    // refill period of 0.
    for (const char* broken :
         {R"({"lifes": 3})", R"({"lifeRefill": {"seconds": 0}})", R"({"attendance": [[{"gold": 1}]]})",
          R"({"seasons": {"firstDay": "Monday"}})", R"({"snakeShop": [{"pid": 1}]})"})
        EXPECT_THROW(Backend::Rules::Load(Json::parse(broken)), std::runtime_error) << broken;
}
