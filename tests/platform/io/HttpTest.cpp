/*
 * Tests the path of a request from URL and form text, through Http::Send and a transport, to an
 * answer that arrives only when the mailbox is delivered. One test puts in a transport that
 * answers at once, to check who gets to hear an answer. The CurlTransport tests talk to real
 * servers on the loopback address and check both what the caller gets and what the server saw.
 * Many failures share the result ConnectionError, so some tests also look at the server's requests
 * or at replyLost to tell where a request stopped.
 */
#include "platform/io/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/base/Mailbox.h"
#include "platform/io/Url.h"
#include "tests/support/LoopbackServer.h"

using namespace Engine;
using namespace std::string_literals;
using Result = HttpResponse::Result;

namespace {

// Holds the call in a local until the answer is in, because dropping an HttpCall silences it. The
// first check shows that Send itself never completes a call, and DeliverUntil then lets the answer
// through.
HttpResponse Fetch(HttpRequest request) {
    const HttpCall call = Http::Send(std::move(request));
    EXPECT_FALSE(call.isDone());
    EXPECT_TRUE(DeliverUntil([&] { return call.isDone(); }));
    return call.response();
}

HttpResponse Fetch(const std::string& url) {
    return Fetch(HttpRequest::Get(url));
}

LoopbackServer::Reply RedirectTo(const std::string& url) {
    return {302, "", {{"Location", url}}};
}

/// Answers every request inside `Send`.
struct InstantTransport : HttpTransport {
    void Send(HttpRequest request, HttpReply reply) override {
        // Finishes twice on purpose: the first answer counts and the second must have no effect.
        // The body repeats the URL, so a listener's record shows which request was answered.
        reply.Finish(HttpResponse::Answer(200, request.url));
        reply.Finish(HttpResponse::TimedOut());
    }
};

} // namespace

TEST(Url, ParsesWhatDecidesWhereARequestGoes) {
    // Text before the "@" is a user and not the host, so this request goes to evil.example. The
    // scheme and host are lowered, 443 follows from https, and "/a/../b" shrinks to "/b".
    const Url url = Url::Parse("HTTPS://good.example@Evil.Example/a/../b?x=%20#top").value();
    EXPECT_EQ(std::tie(url.scheme, url.host, url.port, url.path, url.query, url.fragment, url.hasUser),
              std::tuple("https", "evil.example", 443, "/b", "x=%20", "top", true));
    EXPECT_EQ(Url::Parse("slinkwell://login?a=1")->host, "login");
    EXPECT_TRUE(Url::Parse("http://127.0.0.2:80")->isLoopback());
    // Begins like a loopback address but is an ordinary name, so comparing only the start of the
    // host would be wrong.
    EXPECT_FALSE(Url::Parse("http://127.0.0.1.example")->isLoopback());
    for (const char* text : {"", "example.com", "http://", "http://a b/", "http://a\\@b/", "file:///etc/passwd"})
        EXPECT_FALSE(Url::Parse(text)) << text;
}

TEST(HttpForm, EscapesAndParsesFields) {
    EXPECT_EQ(HttpForm().AddField("a b", "x&y=é+").AddField("n", -7).body(), "a%20b=x%26y%3D%C3%A9%2B&n=-7");

    // A plus sign reads as a space and %2b as a plus. Empty pairs are skipped, a name without "="
    // has an empty value, broken escapes stay as written, and the first of two equal names wins.
    const HttpForm form = HttpForm::Parse("a=1+2%2b&&flag&bad=%zz%-1%4&a=later");
    EXPECT_EQ(form.Find("a"), "1 2+");
    EXPECT_EQ(form.Find("flag"), "");
    EXPECT_EQ(form.Find("bad"), "%zz%-1%4");
    EXPECT_EQ(form.Find("missing"), std::nullopt);
}

TEST(Http, AnswersOnceLaterAndOnlyThoseWhoStillListen) {
    Http::SetTransport(std::make_shared<InstantTransport>());
    std::vector<std::string> heard;
    const auto listen = [&](const HttpResponse& response) { heard.push_back(response.body); };
    auto owner = std::make_unique<Object>();

    const HttpCall kept = Http::Send(HttpRequest::Get("kept"), listen);
    Http::Send(HttpRequest::Get("detached"), listen).Detach();
    Http::Send(HttpRequest::Get("cancelled"), listen).Cancel();
    (void)Http::Send(HttpRequest::Get("dropped"), listen);
    Http::Send(HttpRequest::Get("orphaned"), {owner.get(), listen}).Detach();
    // The answer has already been given but not delivered, so whether the owner still lives must
    // be checked at delivery and not in Send.
    owner.reset();
    EXPECT_TRUE(heard.empty());

    Mailbox::Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"kept", "detached"}));
    EXPECT_TRUE(kept.response().ok());
}

TEST(CurlTransport, PostsFormsFilesAndHeaders) {
    LoopbackServer server;
    server.On("/in", {200, "a\0b"s});
    // Each "&" is escaped to "%26", so two million of them make a body of about six million bytes.
    const std::string large(2'000'000, '&');
    HttpRequest request = HttpRequest::Post(server.url("/in"), HttpForm().AddField("large", large));
    request.headers["X-Name"] = "value";
    EXPECT_EQ(Fetch(request).body, "a\0b"s);
    Fetch(HttpRequest::Post(server.url("/in"), HttpForm().AddField("n", 1).AddFile("shot", "\0\r\n--"s, "a.png")));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // Compared inside EXPECT_TRUE so that a mismatch does not print millions of characters.
    EXPECT_TRUE(seen[0].fields.at("large") == large);
    EXPECT_EQ(seen[0].headers.at("x-name"), "value");
    // libcurl by itself adds "Expect: 100-continue" to large posts and then waits for the server's
    // consent before it sends the body.
    EXPECT_FALSE(seen[0].headers.contains("expect"));
    EXPECT_EQ(seen[1].fields, (std::map<std::string, std::string>{{"n", "1"}, {"shot", "\0\r\n--"s}}));

    // A line break would end this header and start another, so the request must fail rather than
    // go out.
    request.headers["X-Name"] = "value\r\nX-Forged: 1";
    EXPECT_EQ(Fetch(request).result, Result::ConnectionError);
}

TEST(CurlTransport, TellsFailuresApartAndIsNotHeldUpByASlowServer) {
    LoopbackServer server;
    server.On("/slow", {.delay = 60});
    server.On("/zipped", {200, "not gzip", {{"Content-Encoding", "gzip"}}});
    // Stays open while the requests below come and go. If the transport handled one request at a
    // time, they would have to wait for this one.
    const HttpCall slow = Http::Send(HttpRequest::Get(server.url("/slow"), 60));

    const HttpResponse missing = Fetch(server.url("/missing"));
    EXPECT_EQ(std::tie(missing.result, missing.status, missing.error),
              std::tuple(Result::ProtocolError, 404, "404 Not Found"));
    EXPECT_EQ(Fetch(server.url("/zipped")).result, Result::DataProcessingError);
    EXPECT_EQ(Fetch(HttpRequest::Get(server.url("/slow"), 0.05f)).error, HttpResponse::TimedOut().error);
    EXPECT_EQ(Fetch("http://127.0.0.1:1/").result, Result::ConnectionError);
    EXPECT_FALSE(slow.isDone());

    // Taking the transport away must still answer the calls it was working on, or their callers
    // would wait for ever.
    Http::SetTransport(nullptr);
    ASSERT_TRUE(DeliverUntil([&] { return slow.isDone(); }));
    EXPECT_EQ(slow.response().result, Result::ConnectionError);
}

TEST(CurlTransport, TellsAReplyLostOnItsWayBackFromARequestThatNeverArrived) {
    // Takes each request in whole, and closes its connection without a word.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then writes back into the address
    // for the URL below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    std::jthread silent([listener] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
            std::string request;
            char bytes[4096];
            // Headers and body may arrive in separate pieces, so it reads on until the body "form"
            // has followed the blank line. Closing with bytes still unread could reset the
            // connection instead of ending it quietly.
            for (ssize_t got; request.find("\r\n\r\nform") == std::string::npos &&
                              (got = recv(connection, bytes, sizeof bytes, 0)) > 0;)
                request.append(bytes, size_t(got));
        }
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    HttpRequest post{.method = HttpRequest::Method::Post, .url = url, .body = "form"};
    const HttpResponse lost = Fetch(post);
    EXPECT_EQ(std::tie(lost.result, lost.replyLost), std::tuple(Result::ConnectionError, true));
    // Closing a socket does not reliably wake a thread blocked in accept, but shutting it down
    // makes accept fail and ends the loop. After the join nothing listens on the port, so the next
    // post is refused before it can be sent.
    shutdown(listener, SHUT_RDWR);
    close(listener);
    silent.join();

    const HttpResponse refused = Fetch(post);
    EXPECT_EQ(std::tie(refused.result, refused.replyLost), std::tuple(Result::ConnectionError, false));
}

TEST(CurlTransport, FollowsRedirectsOnlyToTheWeb) {
    LoopbackServer server;
    server.On("/here", {200, "found"});
    server.On("/moved", RedirectTo("/here"));
    server.On("/loop", RedirectTo("/loop"));
    server.On("/file", RedirectTo("file:///etc/passwd"));

    EXPECT_EQ(Fetch(server.url("/moved")).body, "found");
    // The loop must end at a limit on redirects. The last address has no scheme, which libcurl
    // would otherwise fill in by guessing.
    for (const std::string& url : {server.url("/loop"), server.url("/file"), "file:///etc/passwd"s, "127.0.0.1"s})
        EXPECT_EQ(Fetch(url).result, Result::ConnectionError) << url;
}

TEST(CurlTransport, ChecksCertificatesAndStaysOnHttps) {
    LoopbackServer plain;
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.On("/", {200, "secret"});
    secure.On("/down", RedirectTo(plain.url("/")));

    EXPECT_EQ(Fetch(secure.url("/")).result, Result::ConnectionError);
    // The server saw no request, so the connection was given up over the certificate before
    // anything was sent.
    EXPECT_TRUE(secure.requests().empty());

    secure.Trust();
    EXPECT_EQ(Fetch(secure.url("/")).body, "secret");
    // The certificate is trusted by now, so what fails is the step from https down to http, and
    // the plain server must see nothing of it.
    EXPECT_EQ(Fetch(secure.url("/down")).result, Result::ConnectionError);
    EXPECT_TRUE(plain.requests().empty());
}
