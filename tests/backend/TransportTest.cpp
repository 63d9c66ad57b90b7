/*
 * Checks the two ways in which requests reach the game's server: in the same process through
 * EmbeddedTransport, and over HTTP through HttpFront. The embedded tests install a transport for
 * Http, send calls with Post and then run frames or wait until the replies are delivered. The HTTP
 * tests start a front on a loopback port that the system picks and talk to it with httplib
 * clients. In both, Form builds the request body and Open reads the reply, so most refusals show
 * up as a code inside the reply.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "backend/EmbeddedTransport.h"
#include "backend/HttpFront.h"
#include "platform/io/Files.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/Frames.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using Backend::EmbeddedTransport;
using Backend::HttpFront;

class Embedded : public ServerTest {
protected:
    // The transport is set for Http as a whole and would outlast the test, so it is taken out
    // again before the next one.
    ~Embedded() override { Http::SetTransport(nullptr); }

    // The path may also be a full URL, as for a server elsewhere. The timeout of 27 seconds is
    // what the fault test counts in frames.
    static HttpCall Post(const std::string& path, const std::string& params) {
        return Http::Send({.method = HttpRequest::Method::Post, .url = path, .body = Form(params), .timeout = 27});
    }
};

// A bare path is answered by the embedded server, while a full URL goes out to the loopback
// server, although both end in /api/token.
TEST_F(Embedded, AnswersItsOwnPathsAndPassesTheRestOn) {
    LoopbackServer elsewhere;
    elsewhere.On("/api/token", {.body = "from the network"});
    EmbeddedTransport::Install(Settings());
    const HttpCall inside = Post("/api/token", "playerId=a");
    const HttpCall outside = Post(elsewhere.url("/api/token"), "playerId=a");
    ASSERT_TRUE(DeliverUntil([&] { return inside.isDone() && outside.isDone(); }));
    EXPECT_TRUE(Open(inside.response().body).contains("token"));
    EXPECT_EQ(outside.response().body, "from the network");
}

TEST_F(Embedded, EachFaultSpoilsOneRequestAndOnlyALostReplyReachesTheServer) {
    const auto embedded = EmbeddedTransport::Install(Settings(), EmbeddedTransport::Pace::LockStep);
    // Checks when a reply arrives as well as what it is: the call must still be open one frame
    // before the given count. Longer waits get ten frames of slack, so a timeout expected at about
    // 27 * 60 = 1620 frames is checked as open after 1617 and read after 1627.
    const auto report = [](int frames) {
        const HttpCall call = Post("/api/error", "log=x");
        Frames::Run(frames - 1);
        EXPECT_FALSE(call.isDone());
        Frames::Run(frames == 1 ? 1 : 10);
        return call.response();
    };
    // Faults are used up in the order they were added, one for each request, so the reports below
    // have to follow the same order.
    for (const char* fault : {"offline", "garbage", "503", "timeout", "drop-reply"})
        embedded->AddFault("/api/error", fault);
    EXPECT_FALSE(report(1).ok());
    EXPECT_THAT(report(1).body, testing::StartsWith("<"));
    EXPECT_EQ(Open(report(1).body)["code"], 503);
    EXPECT_EQ(report(27 * 60 - 2).error, HttpResponse::TimedOut().error);
    EXPECT_FALSE(report(1).ok());
    // The sixth report gets id 2, so just one of the five before it was stored: the one whose
    // reply was dropped. The other faults stopped their requests before the server.
    EXPECT_EQ(Open(report(1).body)["id"], 2);

    // A misspelt path or fault throws, since a fault that never struck would let a test pass
    // without testing anything.
    EXPECT_THROW(embedded->AddFault("/api/eror", "offline"), std::invalid_argument);
    EXPECT_THROW(embedded->AddFault("/api/error", "ofline"), std::invalid_argument);
}

TEST_F(Embedded, AFaultForAnyPathWaitsUntilThePathsOwnAreUsedUp) {
    const auto embedded = EmbeddedTransport::Install(Settings(), EmbeddedTransport::Pace::LockStep);
    // Added first, yet it is used second: the request to /api/error takes that path's own fault,
    // and the one for any path is left for /api/token. After that both are spent and the last
    // request succeeds.
    embedded->AddFault(EmbeddedTransport::ANY_PATH, "offline");
    embedded->AddFault("/api/error", "garbage");
    const auto send = [](const char* path) {
        const HttpCall call = Post(path, "log=x&playerId=a");
        Frames::Run(2);
        return call.response();
    };
    EXPECT_THAT(send("/api/error").body, testing::StartsWith("<"));
    EXPECT_FALSE(send("/api/token").ok());
    EXPECT_TRUE(Open(send("/api/token").body).contains("token"));
}

TEST_F(Embedded, SetsADamagedDatabaseAside) {
    const TempFolder folder;
    const std::string junk(4096, 'x');
    const auto settings = Settings(nullptr, folder.Write("server.db", junk));
    // A server built directly on the junk file throws. Install, given the same settings, moves the
    // file to server.db.damaged with its bytes unchanged and starts on a new store.
    EXPECT_THROW(Backend::Server{settings}, Sqlite::Error);
    EXPECT_TRUE(Open(EmbeddedTransport::Install(settings)->server().Handle("/api/token", Form("playerId=a")))
                    .contains("token"));
    EXPECT_EQ(Files::Read(folder.path() / "server.db.damaged"), junk);
}

using OverHttp = ServerTest;

TEST_F(OverHttp, AMegabyteFormIsAcceptedAndWorseOnesGetACode) {
    const HttpFront front(*server, {"127.0.0.1:0"});
    httplib::Client client(front.address().substr(0, front.address().rfind('/')));
    // Gives the code inside the reply, 0 if there is none, or -1 if the exchange failed or its
    // HTTP status was not 200. The 413 and 400 expected below are therefore codes that a client
    // can read in a normal reply, unlike the plain HTTP 404 for the GET.
    const auto post = [&](const std::string& body, const char* type = "application/x-www-form-urlencoded") {
        const httplib::Result result = client.Post("/js/api/game/finish", body, type);
        return result && result->status == 200 ? Open(result->body).value("code", 0) : -1;
    };
    Ask("game/start", "stage=1");
    const std::string large =
        Form("token=" + token + "&clear=1&stage=1&score=9000&food=8&logd=" + Log(8, 9000, 34'000));
    // Makes sure that the form really is larger than 1 MiB, or the next check would prove nothing
    // about large forms.
    ASSERT_GT(large.size(), 1u << 20);
    EXPECT_EQ(post(large), 0);
    EXPECT_EQ(post(std::string(3 << 20, 'a')), 413);
    EXPECT_EQ(post(std::string(20 << 20, 'a')), 413);
    EXPECT_EQ(post("--x--", "multipart/form-data; boundary=x"), 400);
    EXPECT_EQ(client.Get("/js/api/status")->status, 404);
}

TEST_F(OverHttp, ClientsAtOnceEachGetTheirOwnAnswers) {
    const HttpFront front(*server, {"127.0.0.1:0"});
    const std::string host = front.address().substr(0, front.address().rfind('/'));
    constexpr int PLAYERS = 8;
    // Sized before the threads start, and each thread writes just its own element, so no lock is
    // needed.
    std::vector<std::string> tokens(PLAYERS);
    std::atomic<int> good = 0;
    {
        std::vector<std::jthread> players;
        for (int i = 0; i < PLAYERS; ++i)
            players.emplace_back([&, i] {
                httplib::Client client(host);
                // What a player's thread throws would end every test at once, so a failure is told as one.
                const auto ask = [&](const char* path, const std::string& params) -> Json {
                    const httplib::Result result =
                        client.Post(std::string("/js/api/") + path, Form(params), "application/x-www-form-urlencoded");
                    if (!result) return {{"failure", httplib::to_string(result.error())}};
                    if (result->status != 200) return {{"failure", "HTTP status " + std::to_string(result->status)}};
                    try {
                        return Open(result->body);
                    } catch (const std::exception& unreadable) {
                        return {{"failure", unreadable.what()}};
                    }
                };
                const Json signIn = ask("token", "playerId=player" + std::to_string(i));
                if (signIn.contains("token") && signIn["token"].is_string()) tokens[i] = signIn["token"];
                EXPECT_FALSE(tokens[i].empty()) << "player " << i << " signs in: " << signIn.dump();
                for (int round = 0; round < 5; ++round) {
                    const Json ping = ask("ping", "token=" + tokens[i]);
                    // Looks the nested value up without throwing when money is missing, as it is
                    // in a failure reply.
                    const bool isGood = ping.contains(Json::json_pointer("/money/coin"));
                    EXPECT_TRUE(isGood) << "player " << i << ", ping " << round << ": " << ping.dump();
                    good += isGood;
                }
            });
    }
    EXPECT_EQ(good, PLAYERS * 5);
    // Two players given the same token, or one left without any, would make the set smaller or
    // leave an empty entry that the check above reports.
    EXPECT_EQ(std::set(tokens.begin(), tokens.end()).size(), size_t(PLAYERS));
}

TEST_F(OverHttp, RefusesToListenWhereItCannotOrMustNot) {
    const HttpFront first(*server, {"127.0.0.1:0"});
    const std::string taken = first.address().substr(7, first.address().size() - 10);
    const std::pair<HttpFront::Options, const char*> cases[] = {
        {{"0.0.0.0:0"}, "needs a certificate"},
        {{"[::]:0"}, "needs a certificate"},
        {{"127.0.0.1.example.org:0"}, "needs a certificate"},
        {{"0.0.0.0:0", "missing.pem", "missing.key"}, "cannot be used"},
        {{"127.0.0.1"}, "not HOST:PORT"},
        {{taken}, "Cannot listen"}};
    for (const auto& refused : cases)
        EXPECT_THAT([&] { HttpFront(*server, refused.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(refused.second)));
}
