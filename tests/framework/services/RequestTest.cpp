/*
 * Sends requests to a loopback server and compares the outcome with what the server really
 * received. The first part covers the request manager: how replies turn into results or error
 * numbers, when attempts are repeated and what a form contains. The second part covers downloads
 * and their cache, and then the promotion feed, which is downloaded, checked and queried. Requests
 * run across frames, so a test waits for a callback or for the request object to disappear before
 * it looks. Replies are registered per path, and a new path avoids an earlier cached download.
 */
#include "framework/core/time/TimeUtil.h"
#include "framework/services/analytics/AnalyticControl.h"
#include "framework/services/http/RequestManager.h"
#include "framework/services/http/RequestUtil.h"
#include "framework/services/promotion/PromotionControl.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "platform/base/Config.h"
#include "platform/base/WallClock.h"
#include "platform/io/Url.h"
#include "platform/render/images/Texture.h"
#include "platform/services/DesktopDevice.h"
#include "platform/widgets/visuals/TextureImage.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Tavrin;
using Engine::HttpForm;
using HttpError = Request::HttpError;

namespace {

class Requests : public ServiceTest {
protected:
    /// The reply as text, or the error's number. The request must have ended in exactly one callback.
    std::string Outcome(RequestOptions options, Request::OnRetryConfirm confirm = nullptr) {
        std::vector<std::string> outcomes;
        const Engine::Ref<Request> request = RequestManager::GetJson(
            std::move(options), [&](const Engine::Json& reply) { outcomes.push_back(reply.dump()); },
            [&](HttpError error) { outcomes.push_back(std::to_string(int(error))); }, confirm);
        // The reference becomes empty when the request object is destroyed. Only then can no
        // further callback come.
        EXPECT_TRUE(Await([&] { return !request; }));
        // A second callback would show up as "x and y" and fail the caller's comparison.
        return Engine::Text::Join(outcomes, " and ");
    }

    bool CheckFeed(const std::string& path, const std::string& feed) {
        server.On(path, LoopbackServer::Reply{.body = feed});
        // Old answers are cleared first, or the wait below would end at once with the result of an
        // earlier feed.
        answers.clear();
        PromotionControl::CheckData(server.url(path), Note());
        return Await([&] { return !answers.empty(); }) && answers[0];
    }

    LoopbackServer server;
};

// The address and the token are taken by value, because the coroutine outlives the expression that
// starts it and a reference to a temporary would dangle. The result is written through a pointer,
// so the caller's string must live until the end.
Engine::Routine DownloadInto(std::string* result, std::string url, std::stop_token cancellation) {
    try {
        *result = co_await RequestUtil::ByteAsync(url, cancellation);
    } catch (const RequestUtil::DownloadError& failure) {
        *result = failure.what();
    }
}

} // namespace

TEST_F(Requests, EndInOneCallbackAfterTheAttemptsThatTheReplyDeserves) {
    const struct {
        int status;
        std::string body;
        std::string outcome;
        // With a limit of 3 this is the number of requests sent, the first included. An answer
        // that cannot improve, such as 403 or a body that is not an object, is final after one; an
        // empty body, 404, 408 and 503 use all three.
        size_t attempts;
    } cases[] = {
        {200, R"( {"a":1,"error":"","_tm":"soon"} )", R"({"a":1,"error":"","_tm":"soon"})", 1},
        {200, R"({"error":"1"})", "401", 1},
        {200, R"({"error":2})", "500", 1},
        {200, "[1]", "500", 1},
        {200, "<html>", "500", 1},
        {200, "", "0", 3},
        {403, "", "403", 1},
        {404, "", "500", 3},
        {408, "", "408", 3},
        {503, "", "503", 3},
    };
    for (const auto& [status, body, outcome, attempts] : cases) {
        const size_t before = server.requests().size();
        // Each case sends at least one request, so the count so far gives a path that has not been
        // used.
        const std::string path = "/" + std::to_string(before);
        server.On(path, LoopbackServer::Reply{status, body});
        EXPECT_EQ(Outcome({.url = server.url(path), .retry = 3}), outcome) << status << body;
        EXPECT_EQ(server.requests().size() - before, attempts) << status << body;
    }
}

TEST_F(Requests, ASilentServerTimesOutAndTheRetrySucceeds) {
    std::atomic<int> calls = 0;
    // Only the first call is held back, by far longer than the client's patience. The counter is
    // atomic since the handler may run on the server's own thread.
    server.On("/", [&](auto&) { return LoopbackServer::Reply{.body = "{}", .delay = ++calls == 1 ? 60.0 : 0.0}; });
    transport->patience = 0.5f;
    std::vector<HttpError> errors;
    const auto tryAgain = [&](Request& request) {
        errors.push_back(request.error);
        // The patience is raised before the retry, so the second attempt is not cut off after half
        // a second as well.
        transport->patience = 30;
        request.Retry(true);
    };
    EXPECT_EQ(Outcome({.url = server.url("/"), .retry = 2}, tryAgain), "{}");
    EXPECT_EQ(errors, std::vector{HttpError::InternalServerError});
    EXPECT_EQ(transport->lastTimeout, 37);
}

TEST_F(Requests, AConfirmedRetryAfterTheFirstTimeOutIsMarkedOnce) {
    server.On("/", LoopbackServer::Reply{.status = 408});
    // Retry(false) ends the request. That happens when the count reaches 3, after three requests
    // in all.
    const auto twiceMore = [](Request& request) { request.Retry(request.retryCount < 3); };
    EXPECT_EQ(Outcome({server.url("/"), Request::HttpMethod::Post}, twiceMore), "408");

    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].fields.size(), 2u);
    EXPECT_TRUE(sent[0].fields.contains("_now") && sent[0].fields.contains("ZRI"));
    EXPECT_EQ(sent[1].fields.at("FZE"), "1");
    // The mark is added with the first retry and not again: the third request repeats the second
    // one's body exactly.
    EXPECT_EQ(sent[2].body, sent[1].body);
}

TEST_F(Requests, ASecureFormAndItsReplyTravelEnciphered) {
    server.On("/", LoopbackServer::Reply{.body = ConvertUtil::EncryptData(R"({"ok":true})", {}, false)});
    server.On("/plain", LoopbackServer::Reply{.body = R"({"ok":true})"});
    const HttpForm form = HttpForm().AddField("word", "a&b");
    EXPECT_EQ(Outcome({.url = server.url("/"), .data = form, .headers = {{"X-Game", "7"}}, .secure = true}),
              R"({"ok":true})");

    const auto sent = server.requests().at(0);
    EXPECT_EQ(sent.headers.at("x-game"), "7");
    // Nothing but the three wrapper fields may travel. The form itself, with its content type kept
    // in "_H", is found enciphered in "_P".
    EXPECT_EQ(sent.fields.size(), 3u);
    EXPECT_EQ(sent.fields.at("_E"), "1");
    EXPECT_EQ(sent.fields.at("_H"), "application/x-www-form-urlencoded");
    // The ampersand was escaped before enciphering, so it still cannot split the word in two.
    EXPECT_EQ(ConvertUtil::DecryptData(sent.fields.at("_P"), {}, false), "word=a%26b&ZRI=1");

    // A secure request does not accept a readable reply, even a well-formed one.
    EXPECT_EQ(Outcome({.url = server.url("/plain"), .secure = true}), "500");
}

TEST_F(Requests, AnUnknownCertificateIsRefused) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.On("/", LoopbackServer::Reply{.body = "{}"});
    EXPECT_EQ(Outcome({secure.url("/")}), "500");
    // The refusal comes during the handshake, before the request itself is sent.
    EXPECT_TRUE(secure.requests().empty());
    secure.Trust();
    EXPECT_EQ(Outcome({secure.url("/")}), "{}");
}

TEST_F(Requests, AFontIsNeverRetriedButOfflineTheCallerIsAskedPastTheLimit) {
    server.On("/font/bold", LoopbackServer::Reply{.status = 503});
    int asked = 0;
    const auto askAgain = [&](Request& request) { request.Retry(++asked < 3); };
    EXPECT_EQ(Outcome({.url = server.url("/font/bold"), .retry = 3}, askAgain), "503");
    // For a font neither the limit of 3 nor the confirm callback has a say.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(server.requests().size(), 1u);

    transport->online = false;
    EXPECT_EQ(Outcome({.url = server.url("/"), .retry = 1}, askAgain), "1");
    // Offline the limit of 1 does not end it: the callback agrees twice and declines the third
    // time.
    EXPECT_EQ(asked, 3);
}

TEST_F(Requests, AreNumberedUpToAThousandAndTimedWithTheServersClockWhenAsked) {
    // The time stamp in the latency entry is compared exactly below, so the clock must stand
    // still.
    Engine::WallClock::Freeze(Engine::WallClock::Now());
    server.On("/", LoopbackServer::Reply{.body = R"({"_tm": 77})"});
    // Cheap requests to an address that leads nowhere push the number up to 999. The next one is
    // 1000, and the one after that starts again at 0.
    while (Request::getLastRequestID() < 999) {
        RequestManager::GetText({.url = "x"}, nullptr);
        Frames::Run();
    }
    EXPECT_EQ(Outcome({.url = server.url("/")}), R"({"_tm":77})");
    EXPECT_EQ(Request::getLastRequestID(), 1000);
    EXPECT_EQ(RequestManager::GetLatency(), "") << "nothing is timed unless asked";

    RequestManager::useRecordRTT = true;
    Outcome({.url = server.url("/")});
    EXPECT_EQ(Request::getLastRequestID(), 0);
    const std::vector<std::string> entry = Engine::Text::Split(RequestManager::GetLatency(), ",");
    // The entry holds the local time stamp, the server's "_tm", a third value that is not compared
    // and the escaped address.
    ASSERT_EQ(entry.size(), 4u);
    EXPECT_EQ(entry[0], std::to_string(TimeUtil::GetTimeStamp()));
    EXPECT_EQ(entry[1], "77");
    EXPECT_EQ(entry[3], Engine::Url::Escape(server.url("/")));
    // Reading the latency also empties it.
    EXPECT_EQ(RequestManager::GetLatency(), "");
}

TEST_F(Requests, OfflineTheyFailOrWaitAndAKilledOneSaysNothing) {
    server.On("/", LoopbackServer::Reply{.body = "text"});
    EXPECT_EQ(Outcome({"nowhere"}), "0");
    transport->online = false;
    EXPECT_EQ(Outcome({server.url("/")}), "1");

    const auto note = [&](const std::string&) { answers.push_back(true); };
    // A limit of -1 keeps a request waiting for the connection, where the one above failed at once
    // with error 1.
    RequestManager::GetText({.url = server.url("/"), .retry = -1}, note);
    Request& killed = RequestManager::GetText({.url = server.url("/"), .retry = -1}, note);
    Frames::Run(3);
    killed.Kill();
    transport->online = true;
    // Waits until no request is left at all, so that a late callback of the killed one would have
    // been noticed.
    Await([&] { return !RequestManager::instance().object().GetComponent<Request>(); });
    EXPECT_EQ(answers, Answers{true});
    // The killed request must not reach the server either.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Requests, TextsAndBundlesAreDownloadedOnce) {
    server.On("/", LoopbackServer::Reply{.body = " hello\n"});
    std::vector<std::string> received;
    for (size_t round = 1; round <= 2; ++round) {
        RequestUtil::Text(server.url("/"), [&](const auto& text) { received.push_back(text.value_or("none")); });
        // Each round adds two entries, the text first and the bundle second: sizes 1 and 2, then 3
        // and 4.
        Await([&] { return received.size() == round * 2 - 1; });
        RequestManager::GetAssetBundle(server.url("/"), 4,
                                       [&](const AssetBundle& bundle) { received.push_back(bundle.bytes); });
        Await([&] { return received.size() == round * 2; });
    }
    // Text is trimmed, while a bundle keeps its bytes as they came.
    EXPECT_EQ(received, (std::vector<std::string>{"hello", " hello\n", "hello", " hello\n"}));
    // One request each for the text and the bundle: they do not share a cached copy despite the
    // same address, but the second round needs no request.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(RequestUtil::IsCached(server.url("/")));
}

TEST_F(Requests, APictureIsShownAndCachedButJunkIsNeither) {
    server.On("/picture", LoopbackServer::Reply{.body = Engine::Texture::Create({3, 2})->EncodePng()});
    server.On("/junk", LoopbackServer::Reply{.body = "<html>"});
    auto& widget = Engine::SceneObject::Create("picture").AddComponent<Engine::TextureImage>();
    for (size_t asked = 0; const char* path : {"/picture", "/picture", "/junk"}) {
        RequestUtil::Texture(server.url(path), widget, Note());
        ++asked;
        // The next picture is asked for only after the last answer, so the second one can come
        // from the cache.
        Await([&] { return answers.size() == asked; });
    }
    EXPECT_EQ(answers, (Answers{true, true, false}));
    // The failed download leaves the earlier picture in the widget.
    EXPECT_EQ(widget.texture->width(), 3);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(RequestUtil::IsCached(server.url("/junk")));
}

TEST_F(Requests, AnAwaitedDownloadGivesBytesOrFailsOrIsCancelled) {
    // The failed download is also reported as an exception, which needs an implementation to reach
    // the journal.
    AnalyticControl::Init({});
    server.On("/clip", LoopbackServer::Reply{.body = "bytes"});
    server.On("/slow", LoopbackServer::Reply{.delay = 60});
    std::string clip, missing, slow;
    std::stop_source cancellation;
    Engine::Routines::Start(DownloadInto(&clip, server.url("/clip"), {}));
    Engine::Routines::Start(DownloadInto(&missing, server.url("/missing"), {}));
    Engine::Routines::Start(DownloadInto(&slow, server.url("/slow"), cancellation.get_token()));
    // Requested before the wait begins, so the reply that takes 60 seconds is never waited for.
    cancellation.request_stop();
    Await([&] { return !clip.empty() && !missing.empty() && !slow.empty(); });

    EXPECT_EQ(clip, "bytes");
    EXPECT_EQ(missing, "404 Not Found");
    // Cancellation arrives through the same catch as a failure and is told apart by its text.
    EXPECT_EQ(slow, RequestUtil::DownloadCancelled().what());
    EXPECT_EQ(Journal("analytics.jsonl").back()["class"], "404: RequestUtil.ByteAsync2: internal onFailure");
}

TEST(QueryStrings, AreSplitAndUnescaped) {
    const std::map<std::string, std::string> pairs{{"a", "2"}, {"b", "x y=z"}, {"", "e"}};
    // The leading "?" is dropped and the last "a" wins. Only the first "=" splits, so "b" keeps
    // "y=z" in its value; "flag" has no "=" and is left out, but an empty name is kept.
    EXPECT_EQ(RequestUtil::ParseQueryString("?a=1&b=x%20y=z&&flag&=e&a=2"), pairs);
    // With false a repeated name is an error rather than an overwrite.
    EXPECT_THROW(RequestUtil::ParseQueryString("a=1&a=2", false), std::invalid_argument);
}

TEST_F(Requests, APromotionFeedWithOneBadEntryOrOnlyThisAppIsNoFeed) {
    // One bad entry spoils the whole feed, even beside a good one as in the third text. The last
    // feed is well formed but offers only the running app itself.
    const std::string feeds[] = {"<html>",
                                 "[]",
                                 R"({"p":[{"i":"a"},null]})",
                                 R"({"p":[{"w":"many"}]})",
                                 R"({"p":[{"n":null}]})",
                                 R"({"p":[{"a":")" + Engine::Config::Text("APP_ID") + R"("}]})"};
    for (int day = 0; const std::string& feed : feeds)
        EXPECT_FALSE(CheckFeed("/" + std::to_string(++day), feed)) << feed;
    EXPECT_FALSE(PromotionControl::Get());
}

TEST_F(Requests, APromotionFeedCanNeitherNameLocalFilesNorOverflowTheDraw) {
    ASSERT_TRUE(CheckFeed("/feed", R"({"p":[
        {"i":"a", "w":2147483647, "l":"file:///etc/passwd", "c":"/etc/passwd", "t":"market://details?id=a"},
        {"i":"b", "w":2147483647, "l":"market://details?id=b", "c":"https://example.org/b.mp4"},
        {"i":"c", "w":-4}]})"));
    const PromotionInfo a = *PromotionControl::Get("a");
    // The entry itself is accepted, but its three addresses are emptied: a file address, a bare
    // path, and a market link where a picture is expected.
    EXPECT_EQ(a.appLink + a.vidClip + a.imgThumb, "");
    EXPECT_EQ(PromotionControl::Get("b")->appLink, "market://details?id=b");
    EXPECT_EQ(PromotionControl::Get("b")->vidClip, "https://example.org/b.mp4");

    std::map<std::string, int> draws;
    for (int i = 0; i < 200; ++i) ++draws[PromotionControl::Get()->appId];
    // Two weights of 2147483647 add up to 4294967294, too much for a 32-bit int. Equal weights
    // mean about 100 of 200 draws each, and the tolerance of 40 is over five standard deviations.
    EXPECT_NEAR(draws["a"], 100, 40);
    // A negative weight must count as nothing instead of reducing the total.
    EXPECT_EQ(draws["c"], 0);
}

TEST_F(Requests, APromotionFeedIsAskedByRewardExtraAndWhatIsInstalled) {
    struct Phone : Engine::DesktopDevice {
        bool CanLaunch(const std::string& id) const override { return installed.contains(id); }
        std::set<std::string> installed;
    };
    Engine::HostDevice::Install(std::make_unique<Phone>());
    // The cast holds because a Phone was installed just above.
    auto& phone = static_cast<Phone&>(Engine::HostDevice::current());
    ASSERT_TRUE(CheckFeed("/feed", R"({"p":[{"i":"a","r":1,"e":"x"},{"i":"b","r":"1"},{"i":"c","r":2,"e":"y"}]})"));
    const auto ids = [](const PromotionControl::Infos& apps) {
        std::string text;
        for (const PromotionInfo& app : apps.value()) text += app.appId;
        return text;
    };
    // The reward may be a number or its text: "a" has 1 and "b" has "1", and both are found.
    EXPECT_EQ(ids(PromotionControl::GetAll(PromotionReward::Click)), "ab");
    EXPECT_EQ(ids(PromotionControl::GetAll(true)), "ac");
    EXPECT_EQ(ids(PromotionControl::GetAll(false)), "ac");
    EXPECT_EQ(ids(PromotionControl::GetAll(PromotionReward::Click, false)), "a");

    phone.installed = {"a", "c"};
    EXPECT_EQ(ids(PromotionControl::GetNotInstalled()), "b");
    EXPECT_EQ(PromotionControl::Get(true)->appId, "b");
    // With everything installed, Get(true) has nothing left to offer, while Get(false) ignores
    // what is installed.
    phone.installed.insert("b");
    EXPECT_FALSE(PromotionControl::Get(true));
    EXPECT_TRUE(PromotionControl::Get(false));

    EXPECT_FALSE(PromotionControl::IsMarked("b"));
    PromotionControl::MarkApp("b");
    EXPECT_TRUE(PromotionControl::IsMarked("b") && !PromotionControl::IsMarked("a"));
}

TEST_F(Requests, YesterdaysPromotionFeedIsDeletedOnlyOnceTodaysWasRead) {
    const std::string feed = R"({"p":[{"i":"a"}]})";
    ASSERT_TRUE(CheckFeed("/monday", feed));
    // A failed fetch drops the current data but leaves Monday's cached file alone.
    PromotionControl::FetchData(server.url("/missing"), nullptr);
    Await([] { return !PromotionControl::hasData(); });

    EXPECT_FALSE(CheckFeed("/tuesday", "broken"));
    // Tuesday's feed was downloaded but could not be read, so Monday's file has to stay until a
    // readable one takes its place.
    EXPECT_TRUE(RequestUtil::IsCached(server.url("/monday")));
    // Monday's apps are still known, but offered no more.
    EXPECT_EQ(PromotionControl::infos().size(), 1u);
    EXPECT_FALSE(PromotionControl::Get("a"));
    EXPECT_TRUE(CheckFeed("/wednesday", feed));
    EXPECT_FALSE(RequestUtil::IsCached(server.url("/monday")));
}
