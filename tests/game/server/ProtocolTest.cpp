/*
 * Follows client calls from the ciphered form to the handler that ends them, with ScriptedServer
 * playing the other side. A failure can also send a report to /api/error, so many tests count
 * requests to tell a resend, a report and a reused reply apart. The token, the kept lists, the
 * busy flag and the last report's id outlive a single call, so the order of calls within a test
 * matters. Time is moved by hand where a reply is reused for a while.
 */
#include "game/server/wire/Protocol.h"

#include <gmock/gmock.h>

#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "platform/base/Config.h"
#include "platform/base/Mailbox.h"
#include "platform/base/WallClock.h"
#include "tests/game/server/ClientTest.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace GameService;
using testing::HasSubstr;
using testing::Not;
using Protocol = ClientTest;

TEST_F(Protocol, TheBodyCipherGivesTheKnownAnswers) {
    const std::string twoBlocks =
        "m3rV9WfrONNmCzwiXdPyRJiFn5f85fv00Bx65WpZToVNBESBcXgzVI-IkgUKV4fKZfGJZrfot4KaRQKn-YKrUQ,,";
    EXPECT_EQ(EncryptData("token="), "BiHC028O8tjJr8ZugWJ9aWGx0v-byf5tKqC9qpDE1L8,");
    EXPECT_EQ(EncryptData(std::string(33, 'a')), twoBlocks);
    // The cipher fills its last block with zeros and deciphering does not remove them: 33 letters
    // come back as 64 bytes.
    EXPECT_EQ(DecryptData(twoBlocks), std::string(33, 'a') + std::string(31, '\0'));
}

TEST_F(Protocol, ParametersAreEscapedAndLedByTheToken) {
    Config::Set("API_HOST", "https://example.org/js");
    // There is no token before the first sign-in, and the field goes out empty rather than being
    // left out.
    Call(GameExit);
    server->WillAnswer(R"({"token": "s3cret"})");
    // The name holds the characters that would split the form or start an escape. The sign-in is
    // also the one request here that does not begin with a token.
    Call(GetToken, "id", "A&B=50%", "");
    Call(GameFinish, DReqGameResult{true, 3, 20500, 9, "bG9n", "1:AX", "0,0"});

    EXPECT_EQ(server->sent[0].params, "token=");
    EXPECT_THAT(server->sent[1].params,
                testing::MatchesRegex("playerId=id&playerName=A%26B%3D50%25&country=.*&wallet="));
    EXPECT_EQ(server->sent[2].url, "https://example.org/js/api/game/finish");
    EXPECT_EQ(server->sent[2].params, "token=s3cret&clear=1&stage=3&score=20500&food=9&logd=bG9n&loge=1:AX&logi=0,0");
    EXPECT_THAT(server->sent[2].context,
                testing::MatchesRegex("market=1&os_type=[0-9]+&country=.*&language=.*&vesion=[0-9.]+&uid=&hid=s3cret"));
    // What is kept for the next start must not show the token, even when read through the class
    // that deciphers it.
    EXPECT_THAT(Tavrin::EncryptedPlayerPrefs::GetString("__LAST_HASH_ID", ""), Not(HasSubstr("s3cret")));
}

TEST_F(Protocol, EachReplyHasItsOutcomeAndEachFailureOneReport) {
    using enum ResponseState;
    const auto text = [](const std::string& body) { return HttpResponse::Answer(200, body); };
    const auto holding = [&](const std::string& body) { return text(R"({"b": ")" + EncryptData(body) + "\"}"); };
    // A good body without a code counts as success, and a code may be a number or text. 499 is
    // still the request's fault and 500 the server's. A body that is missing, cannot be deciphered
    // or holds plain words is a request error, while broken JSON, or JSON that is not an object,
    // counts as a network error. The 200,000 nested brackets must end that way too, without
    // exhausting the stack.
    const std::pair<HttpResponse, ResponseState> cases[] = {
        {holding(" {} "), OK},
        {text(R"({"c": 405})"), ACCESS_DENIED},
        {text(R"({"c": "423", "e": "old"})"), UPDATE_CLIENT},
        {text(R"({"c": -1})"), REQUEST_ERROR},
        {text(R"({"c": 499})"), REQUEST_ERROR},
        {text(R"({"c": 500})"), SERVER_ERROR},
        {text(R"({"c": 0})"), REQUEST_ERROR},
        {text(R"({"b": "*"})"), REQUEST_ERROR},
        {text(R"({"b": "QUJD"})"), REQUEST_ERROR},
        {holding("plain words"), REQUEST_ERROR},
        {holding("[1]"), NETWORK_ERROR},
        {holding("{broken"), NETWORK_ERROR},
        {text(R"({"c": {}})"), NETWORK_ERROR},
        {text("[]"), NETWORK_ERROR},
        {text("{\"c\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"d\":1}"), NETWORK_ERROR},
        {text("<html>\xFF</html>"), NETWORK_ERROR},
        {HttpResponse::Answer(503, "{}"), NETWORK_ERROR},
        {HttpResponse::TimedOut(), NETWORK_ERROR}};
    for (const auto& [response, state] : cases) {
        server->sent.clear();
        // The second answer is for the error report. It times out, so the count below also shows
        // that a failed report does not bring on another.
        server->responses = {response, HttpResponse::TimedOut()};
        EXPECT_EQ(Call(GameExit).state, state) << response.body.substr(0, 60);
        // Leaves time for a stray further request to show up before the count.
        Frames::Run(2);
        EXPECT_FALSE(isBusy);
        EXPECT_EQ(server->sent.size(), state == OK ? 1u : 2u) << response.body.substr(0, 60);
    }
}

TEST_F(Protocol, AReportQuotesTheLastRequestsButNotTheTokenAndStaysSmall) {
    server->WillAnswer(R"({"token": "s3cret"})");
    Call(GetToken, "id", "name", "");
    // Thirty failures are far more than a report quotes, which shows that old requests drop out
    // and the size stays bounded.
    for (int failure = 0; failure < 30; ++failure) {
        server->responses = {HttpResponse::Answer(200, R"({"c": 500})")};
        // Answers the report that the failure sends, and its id becomes lastErrorLogId.
        server->WillAnswer(R"({"id": 77})");
        Call(GameStart, 1);
        Frames::Run();
    }
    EXPECT_EQ(lastErrorLogId, 77);

    const ScriptedServer::Sent& report = server->sent.back();
    EXPECT_EQ(report.url, "/api/error");
    EXPECT_LT(report.size, 32'000u);
    // The quoted requests were themselves sent with this token, so it has to be taken out of the
    // quotes as well.
    EXPECT_THAT(report.params, Not(HasSubstr("s3cret")));
    // A report is the field "log" holding JSON, with no token before it. Each entry of "_rr" is a
    // string of JSON in its turn, hence the second parse below.
    const Json requests = Json::parse(report.params.substr(std::strlen("log="))).at("_rr");
    ASSERT_EQ(requests.size(), 5u);
    Json newest = Json::parse(requests[0].get<std::string>());
    // The fixture freezes the calendar at noon, so the stamp is known to the second.
    EXPECT_EQ(newest["now"], "2026-01-07 120000");
    EXPECT_EQ(newest["api"], "/api/game/start");
    EXPECT_EQ(newest["res"], "ResCode Error:\n{\"c\": 500}");
}

TEST_F(Protocol, AReportQuotesAHugeReplyOnlyInPart) {
    const std::string reply = R"({"c": 500, "pad": ")" + std::string(100'000, 'x') + "\"}";
    server->responses = {HttpResponse::Answer(200, reply)};
    Call(GameExit);
    const ScriptedServer::Sent& report = server->sent.back();
    EXPECT_EQ(report.url, "/api/error");
    EXPECT_LT(report.size, 32'000u);
    const Json requests = Json::parse(report.params.substr(std::strlen("log="))).at("_rr");
    const std::string dumped = Json::parse(requests[0].get<std::string>())["res"];
    // The limit covers the heading too: "ResCode Error:" and its line break take 15 characters,
    // which leaves 4081 for the reply.
    EXPECT_EQ(dumped.size(), 4096u);
    EXPECT_EQ(dumped.substr(0, 35), "ResCode Error:\n" + reply.substr(0, 20));
}

// The quote starts with the kind of failure. For a 503 the status line follows and the page is
// left out, while a 200 that is not JSON is quoted itself.
TEST_F(Protocol, AReportTellsWhatKindOfFailureTookTheReply) {
    const std::pair<HttpResponse, const char*> cases[] = {
        {HttpResponse::TimedOut(), "ConnectionError:\nRequest timeout"},
        {HttpResponse::Answer(503, "<html>busy</html>"), "ProtocolError:\n503 Service Unavailable"},
        {HttpResponse::Failure("cut short", HttpResponse::Result::DataProcessingError),
         "DataProcessingError:\ncut short"},
        {HttpResponse::Answer(200, "busy"), "Format Error:\nbusy"}};
    for (const auto& [response, dumped] : cases) {
        // The report finds the queue empty and gets the default reply.
        server->responses = {response};
        Call(GameExit);
        const Json report = Json::parse(server->sent.back().params.substr(std::strlen("log=")));
        EXPECT_EQ(Json::parse(report.at("_rr")[0].get<std::string>())["res"], dumped);
    }
}

TEST_F(Protocol, WithoutANetworkTheErrorComesAtOnce) {
    server->online = false;
    // Starts from a number other than 0, so that the check below can see it cleared.
    lastErrorLogId = 5;
    std::optional<ResponseState> state;
    GameExit(nullptr, [&](ResponseState error) { state = error; });
    // Nothing was delivered in between: the handler ran inside GameExit itself.
    EXPECT_EQ(state, ResponseState::NETWORK_ERROR);
    EXPECT_EQ(lastErrorLogId, 0);
    EXPECT_FALSE(isBusy);
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(Protocol, BusyLastsUntilTheHandlerHasReturned) {
    bool busyInHandler = false;
    GameStart(
        1,
        [&](const Json&) {
            busyInHandler = isBusy;
            // A handler may start the next request although the flag is still up; it is sent, not
            // turned away.
            GameExit(nullptr, nullptr);
        },
        nullptr);
    // The handler has not run yet, as it waits for the mailbox to be delivered.
    EXPECT_TRUE(isBusy);
    Mailbox::Deliver();
    EXPECT_TRUE(busyInHandler);
    EXPECT_EQ(server->sent.size(), 2u);
    EXPECT_FALSE(isBusy);
}

TEST_F(Protocol, ASuccessHandlerThatFailsEndsAsANetworkErrorAndItsReplyIsNotKept) {
    const LogCapture log;
    const Outcome outcome = Await([](OnSuccess, OnError onError) {
        GetRanks([](const Json&) { throw std::runtime_error("no such row"); }, onError);
    });
    EXPECT_EQ(outcome.state, ResponseState::NETWORK_ERROR);
    EXPECT_TRUE(log.Contains("no such row"));
    // Asking again must reach the server, since a reply whose handler threw is not kept for reuse.
    Call(GetRanks);
    EXPECT_EQ(server->sent.back().url, "/api/game/rank");
}

TEST_F(Protocol, AHandlerThatFailsOnWhatNeedsNoRequestEndsAsANetworkErrorToo) {
    const LogCapture log;
    // These calls leave behind a token, the ranks and a recent ping, so the operations below can
    // be answered without a request.
    server->WillAnswer(R"({"token": "t1"})");
    Call(GetToken, "ada", "", "");
    Call(GetRanks);
    Call(Ping);
    // Drops Await's success handler, because each operation brings one of its own that throws.
    const auto failing = [](auto operation) { return [operation](OnSuccess, OnError onError) { operation(onError); }; };
    const auto fail = [](const auto&...) { throw std::runtime_error("no such row"); };
    const ClientTest::Operation handedOnAtOnce[] = {
        failing([&](OnError onError) { GetRanks(fail, onError); }),
        failing([&](OnError onError) { Ping(fail, onError); }),
        failing([&](OnError onError) { GetToken("ada", "", "", OnText(fail), onError); })};
    for (const auto& operation : handedOnAtOnce) {
        const size_t sentBefore = server->sent.size();
        EXPECT_EQ(Await(operation).state, ResponseState::NETWORK_ERROR);
        // The one new request is the error report; the operation itself sent nothing.
        EXPECT_EQ(server->sent.size(), sentBefore + 1);
        EXPECT_EQ(server->sent.back().url, "/api/error");
    }
    // The ranks kept from before were dropped when their handler failed, so they are fetched anew.
    Call(GetRanks);
    EXPECT_EQ(server->sent.back().url, "/api/game/rank");
}

TEST_F(Protocol, ListsAreReusedForAsLongAsTheySay) {
    server->WillAnswer(R"({"curr": {"remainTime": 3600}})");
    Call(GetAttend);
    Frames::Run(1, 1000);
    // The kept reply is not handed out unchanged: its remaining time is counted down, here 3600 -
    // 1000.
    EXPECT_EQ(Call(GetAttend).body["curr"]["remainTime"], 2600);
    // After 3594 seconds 6 are left and the list is still reused. Two seconds later 4 are left and
    // it is fetched again, so it is given up shortly before it runs out.
    Frames::Run(1, 2594);
    Call(GetAttend);
    EXPECT_EQ(server->sent.size(), 1u);
    Frames::Run(1, 2);
    Call(GetAttend);
    EXPECT_EQ(server->sent.size(), 2u);

    server->WillAnswer(R"({"list": {"remainTime": 3600}})");
    for (int i = 0; i < 2; ++i) Call(GetSnakes);
    Call(BuySnake, 40201, 101);
    Call(GetSnakes);
    // Two requests come from above, one from the list asked for twice, one from the purchase, and
    // one from the list again, because buying a snake drops the kept list.
    EXPECT_EQ(server->sent.size(), 5u);
}

TEST_F(Protocol, RanksAreReusedForAMinuteAndPingsThrottledToTenSeconds) {
    // Each wait adds to the one before. At 0 s both are sent, at 9 s neither, at 10 s the ping, at
    // 59 s the ping again, and at 60 s the ranks, while that last ping is one second old.
    for (auto [wait, requests] : {std::pair{0, 2u}, {9, 2u}, {1, 3u}, {49, 4u}, {1, 5u}}) {
        WallClock::Advance(std::chrono::seconds(wait));
        Frames::Run(1, wait);
        Call(GetRanks);
        // A ping that is held back still reports success.
        EXPECT_EQ(Call(Ping).state, ResponseState::OK);
        EXPECT_EQ(server->sent.size(), requests) << wait;
    }
}

TEST_F(Protocol, ATokenIsAskedForOncePerPlayerUntilItIsDenied) {
    const auto signIn = [&](const char* playerId, const std::string& issued) {
        server->responses.clear();
        server->WillAnswer(R"({"token": ")" + issued + "\"}");
        const Json received = Call(GetToken, playerId, "", "").body;
        // A token already known needs no request and leaves the scripted reply unused, where the
        // next call would take it.
        server->responses.clear();
        return received;
    };
    EXPECT_EQ(signIn("ada", "1"), "1");
    Call(GetRanks);
    EXPECT_EQ(signIn("bob", "2"), "2");
    Call(GetRanks);
    EXPECT_EQ(server->sent.back().params, "token=2") << "Bob was shown Ada's ranking";
    // Ada's first token is still kept after Bob's sign-in, so the 3 on offer is never fetched.
    EXPECT_EQ(signIn("ada", "3"), "1");

    // 405 is the reply that denies access; it makes the client forget the token, and the next
    // sign-in asks for a new one.
    server->responses = {HttpResponse::Answer(200, R"({"c": 405})")};
    Call(GetStatus, "");
    EXPECT_EQ(signIn("ada", "4"), "4");
}

TEST_F(Protocol, APurchaseGoesToItsFamilysOperation) {
    // Those that could be paid for twice name themselves.
    const std::tuple<int, const char*, bool> cases[] = {
        {10106, "/api/shop/coin/buy", true},  {20103, "/api/shop/item/buy", true},
        {20200, "/api/shop/item/buy", true},  {40215, "/api/shop/snake/buy", false},
        {40320, "/api/shop/deco/buy", false}, {30240, "/api/game/continue", true},
        {30503, "/api/game/claim", false},    {50100, "/api/iap/buy", false}};
    for (auto [pid, path, isNamed] : cases) {
        Call(Purchase, pid);
        EXPECT_EQ(server->sent.back().url, path);
        EXPECT_THAT(server->sent.back().params,
                    testing::MatchesRegex("token=&pid=" + std::to_string(pid) + (isNamed ? "&rid=[0-9a-f]{16}" : "")));
    }
    // Next to 40320, which is sold, 40321 is refused by the client itself: the count stays at one
    // request per case, without even an error report.
    EXPECT_EQ(Call(Purchase, 40321).state, ResponseState::REQUEST_ERROR);
    EXPECT_EQ(server->sent.size(), std::size(cases));
}

TEST_F(Protocol, AReplyLostOnItsWayBackIsAskedForOnceMoreAlike) {
    // Counts back from the newest request: 0 is the last one sent, 1 the one before.
    const auto sentBefore = [&](size_t last) { return server->sent[server->sent.size() - 1 - last]; };
    server->responses = {HttpResponse::Lost("cut off")};
    EXPECT_EQ(Call(BuyItem, 20102).state, ResponseState::OK);
    ASSERT_EQ(server->sent.size(), 2u);
    // The parameters include the purchase's own id, so the server can recognise the second try as
    // the same purchase.
    EXPECT_EQ(server->sent[1].params, server->sent[0].params);

    // Lost twice, it is an error. The same purchase asked for again next, even through a video, keeps its id until it
    // is answered.
    server->responses = {HttpResponse::Lost("cut off"), HttpResponse::Lost("cut off")};
    EXPECT_EQ(Call(BuyItem, 20102).state, ResponseState::NETWORK_ERROR);
    // Two from the first purchase, two tries of this one and the error report.
    EXPECT_EQ(server->sent.size(), 5u);
    EXPECT_EQ(sentBefore(0).url, "/api/error");
    const std::string unanswered = sentBefore(1).params;
    EXPECT_NE(unanswered, server->sent[0].params);
    // The video's requests are for the same product, so unlike those further down they leave the
    // unanswered id in place.
    Call(PrepareAds, 20102);
    Await([](OnSuccess done, OnError onError) {
        VerifyAds(
            20102, "", [done] { done(nullptr); }, onError);
    });
    Call(BuyItem, 20102);
    EXPECT_EQ(sentBefore(0).params, unanswered);
    // The purchase before this one was answered, so the same product now counts as a new purchase.
    Call(BuyItem, 20102);
    EXPECT_NE(sentBefore(0).params, unanswered);

    // A time-out is not sent again, and any other request in between moves on to a purchase of its own.
    for (const Operation& between : {Operation([](OnSuccess done, OnError onError) { BuyCoin(10101, done, onError); }),
                                     Operation([](OnSuccess done, OnError onError) { GetCoins(done, onError); })}) {
        server->responses = {HttpResponse::TimedOut()};
        const size_t sent = server->sent.size();
        EXPECT_EQ(Call(GameContinue, 30210).state, ResponseState::NETWORK_ERROR);
        // The continue and its error report; a second try would make three.
        EXPECT_EQ(server->sent.size(), sent + 2);
        const std::string timedOut = sentBefore(1).params;
        Await(between);
        Call(GameContinue, 30210);
        EXPECT_NE(sentBefore(0).params, timedOut);
    }

    // An error report is sent once: it would be kept twice.
    const size_t sent = server->sent.size();
    server->responses = {HttpResponse::Lost("cut off")};
    // A report that gets no answer still calls its handler, with 0 for the id.
    EXPECT_EQ(Await([](OnSuccess done, OnError) { ReportError([done](int id) { done(id); }); }).body, 0);
    EXPECT_EQ(server->sent.size(), sent + 1);
}
