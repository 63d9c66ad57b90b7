#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "backend/HttpFront.h"
#include "backend/wire/Wire.h"
#include "platform/base/Log.h"
#include "platform/base/WallClock.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono;
using Backend::HttpFront;

namespace {

using Clock = steady_clock;

int PortOf(const HttpFront& front) {
    const std::string& address = front.address();
    const size_t colon = address.rfind(':');
    return std::stoi(address.substr(colon + 1, address.rfind('/') - colon - 1));
}

/// A socket connected to the front from a loopback address of its own choosing, so that one machine can play many
/// addresses; -1 when the process has no file left for it.
int ConnectFrom(const std::string& from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    address.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

/// What the server said before it closed the socket, or nothing when it has not closed it within `wait`.
std::optional<std::string> SaidBeforeClosing(int socket, milliseconds wait) {
    const Clock::time_point end = Clock::now() + wait;
    pollfd watched{.fd = socket, .events = POLLIN};
    std::string said;
    for (char bytes[4096];;) {
        const ssize_t count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN)) return said;
        if (count > 0) {
            said.append(bytes, size_t(count));
            continue;
        }
        const auto left = duration_cast<milliseconds>(end - Clock::now()).count();
        if (left <= 0 || poll(&watched, 1, int(left)) <= 0) return std::nullopt;
    }
}

/// Whether the server has closed the socket within `wait`, whatever it said first.
bool ClosedWithin(int socket, milliseconds wait) {
    return SaidBeforeClosing(socket, wait).has_value();
}

/// The bytes of this process that are in memory.
size_t Resident() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

std::string Head(size_t contentLength) {
    return "POST /js/api/ping HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(contentLength) + "\r\n\r\n";
}

/// The first flight of a TLS client, to be sent on connections that then say nothing more.
std::string ClientHello(SSL_CTX* tls) {
    SSL* session = SSL_new(tls);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(session, in, out);
    SSL_set_connect_state(session);
    SSL_do_handshake(session);
    ERR_clear_error();
    std::string hello(size_t(BIO_pending(out)), '\0');
    BIO_read(out, hello.data(), int(hello.size()));
    SSL_free(session);
    return hello;
}

/// A client that sends its request one byte at a time, as slowly as it likes, in the clear or through TLS.
class SlowClient {
public:
    /// Sends `first` at once, and `request` bit by bit.
    SlowClient(int socket, SSL_CTX* tls, const std::string& first, std::string request)
        : socket(socket), request(std::move(request)) {
        if (tls) {
            session = SSL_new(tls);
            SSL_set_fd(session, socket);
            if (SSL_connect(session) != 1 || SSL_write(session, first.data(), int(first.size())) != int(first.size()))
                ERR_clear_error();
        } else if (!first.empty()) {
            send(socket, first.data(), first.size(), MSG_NOSIGNAL);
        }
    }
    SlowClient(SlowClient&& other) noexcept
        : socket(std::exchange(other.socket, -1)),
          session(std::exchange(other.session, nullptr)),
          request(std::move(other.request)),
          sent(other.sent) {}
    ~SlowClient() {
        if (session) SSL_free(session);
        if (socket >= 0) close(socket);
    }

    /// Sends one more byte, if any is left; false once the server has hung up.
    bool Trickle() {
        if (sent >= request.size()) return true;
        const int result = session ? SSL_write(session, &request[sent], 1)
                                   : int(send(socket, &request[sent], 1, MSG_NOSIGNAL | MSG_DONTWAIT));
        if (result == 1) ++sent;
        ERR_clear_error();
        return result == 1;
    }

    int socket;

private:
    SSL* session = nullptr;
    std::string request;
    size_t sent = 0;
};

} // namespace

/// A front under attack by clients that take their time on purpose.
class SlowClients : public ServerTest {
protected:
    SlowClients() : tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free) {
        // Each connection takes a file on both ends.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        initialFiles = files;
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 8192);
        setrlimit(RLIMIT_NOFILE, &files);
        // The slow clients go on writing after the server has hung up.
        signal(SIGPIPE, SIG_IGN);
    }
    ~SlowClients() override { setrlimit(RLIMIT_NOFILE, &initialFiles); }

    /// A certificate for 127.0.0.1, and the key to it.
    HttpFront::Options Secure() const {
        const std::string in = "'" + folder.path().string() + "'/";
        const int made = std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                      "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout " +
                                      in + "key.pem -out " + in + "cert.pem 2>/dev/null")
                                         .c_str());
        EXPECT_EQ(made, 0);
        return {"127.0.0.1:0", folder.path() / "cert.pem", folder.path() / "key.pem"};
    }

    void Limit(const Json& changes) {
        Backend::ServerSettings settings = Settings();
        settings.limits = Backend::ServerLimits::Load(changes);
        Restart(settings);
    }

    /// Pings once as the signed-in player, and answers how long the reply took; a day when there was none.
    template <class Client>
    Clock::duration Ping(Client& client) {
        const Clock::time_point start = Clock::now();
        const httplib::Result result =
            client.Post("/js/api/ping", Form("token=" + token), "application/x-www-form-urlencoded");
        const bool good = result && result->status == 200 && !Open(result->body).contains("code");
        return good ? Clock::now() - start : hours(24);
    }

    TempFolder folder;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls;
    rlimit initialFiles{};
};

TEST_F(SlowClients, AThousandOfThemDelayNobodyElseAndTheServerStillStopsAtOnce) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 4096) GTEST_SKIP() << "the process may not open enough files";
    // Long enough that none is cut off while the others are still connecting; and the newcomer below comes far more
    // often than any player.
    Limit({{"handshakeSeconds", 60}, {"idleSeconds", 60}, {"newConnectionsPerSecond", 100'000}});
    auto front = std::make_unique<HttpFront>(*server, Secure());
    const int port = PortOf(*front);

    // From many addresses, since each may open only so many connections.
    constexpr int SLOW = 1000;
    std::vector<SlowClient> slow;
    for (int i = 0; i < SLOW; ++i) {
        const std::string from = "127.0.1." + std::to_string(1 + i / 40);
        const int socket = ConnectFrom(from, port);
        ASSERT_GE(socket, 0) << "connection " << i;
        // A third never starts the handshake; a third trickles its head, and a third its body.
        if (i % 3 == 0)
            slow.emplace_back(socket, nullptr, "", "");
        else if (i % 3 == 1)
            slow.emplace_back(socket, tls.get(), "", Head(8) + "token=ab");
        else
            slow.emplace_back(socket, tls.get(), Head(100'000), std::string(100'000, 'a'));
    }

    httplib::SSLClient honest("127.0.0.1", port);
    honest.enable_server_certificate_verification(false);
    honest.set_keep_alive(true);
    honest.set_tcp_nodelay(true);
    Clock::duration slowest{}, kept{}, fresh{};
    int answered = 0, held = 0;
    const Clock::time_point start = Clock::now();
    for (Clock::time_point trickle = start; Clock::now() - start < seconds(3);) {
        // Four bytes a second: never so slow that a time-out for each read would end them.
        if (Clock::now() >= trickle) {
            held = 0;
            for (SlowClient& client : slow) held += client.Trickle();
            trickle += milliseconds(250);
        }
        const Clock::duration onKept = Ping(honest);
        // A newcomer also has to wait for its handshake.
        httplib::SSLClient newcomer("127.0.0.1", port);
        newcomer.enable_server_certificate_verification(false);
        newcomer.set_tcp_nodelay(true);
        const Clock::duration onFresh = Ping(newcomer);
        slowest = std::max({slowest, onKept, onFresh});
        kept += onKept;
        fresh += onFresh;
        ++answered;
    }
    EXPECT_LT(slowest, seconds(1));
    EXPECT_EQ(held, SLOW) << "the slow clients were turned away rather than held";
    const auto perSecond = [&](Clock::duration spent) { return int(answered / duration<double>(spent).count()); };
    std::cout << "Beside " << SLOW << " slow clients, one client was answered " << perSecond(kept)
              << " times a second on its kept connection and " << perSecond(fresh)
              << " times on new ones; the slowest took " << duration_cast<milliseconds>(slowest).count() << " ms\n";

    const Clock::time_point stopping = Clock::now();
    front.reset();
    EXPECT_LT(Clock::now() - stopping, seconds(1));
    for (const SlowClient& client : slow) ASSERT_TRUE(ClosedWithin(client.socket, milliseconds(100)));
}

TEST_F(SlowClients, AKeyIsAgreedOnOnlyInTheCheapestGroupsAndAClientThatOffersAnotherFirstIsAskedAgain) {
    const HttpFront front(*server, Secure());
    // The group agreed on, or nothing when the handshake failed.
    const auto agreed = [&](const char* groups) -> std::optional<std::string> {
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        EXPECT_EQ(SSL_CTX_set1_groups_list(context.get(), groups), 1) << groups;
        const int socket = ConnectFrom("127.0.0.1", PortOf(front));
        SSL* session = SSL_new(context.get());
        SSL_set_fd(session, socket);
        std::optional<std::string> group;
        if (SSL_connect(session) == 1) group = OBJ_nid2sn(SSL_get_negotiated_group(session));
        ERR_clear_error();
        SSL_free(session);
        close(socket);
        return group;
    };
    EXPECT_EQ(agreed("X25519"), "X25519");
    EXPECT_EQ(agreed("P-256"), "prime256v1");
    // Its key share was for P-384, so it was asked for another.
    EXPECT_EQ(agreed("P-384:P-256"), "prime256v1");
    EXPECT_EQ(agreed("P-521:X25519"), "X25519");
    EXPECT_EQ(agreed("P-384"), std::nullopt);
    EXPECT_EQ(agreed("X448:P-521:ffdhe2048"), std::nullopt);
}

TEST_F(SlowClients, EachIsCutOffAtItsDeadlineThoughItNeverFallsSilent) {
    Limit({{"handshakeSeconds", 1}, {"requestSeconds", 1}, {"idleSeconds", 1}});
    const HttpFront front(*server, Secure());
    const int port = PortOf(front);
    std::vector<SlowClient> slow;
    slow.emplace_back(ConnectFrom("127.0.0.1", port), nullptr, "", "");
    slow.emplace_back(ConnectFrom("127.0.0.1", port), tls.get(), "", Head(8) + "token=ab");
    slow.emplace_back(ConnectFrom("127.0.0.1", port), tls.get(), Head(1000), std::string(1000, 'a'));
    // One that asked once and then stays silent.
    slow.emplace_back(ConnectFrom("127.0.0.1", port), tls.get(), Head(0), "");

    const Clock::time_point start = Clock::now();
    bool earlyCut = false;
    while (Clock::now() - start < milliseconds(2500)) {
        for (SlowClient& client : slow) {
            client.Trickle();
            if (Clock::now() - start < milliseconds(500)) earlyCut |= ClosedWithin(client.socket, milliseconds(0));
        }
        std::this_thread::sleep_for(milliseconds(100));
    }
    EXPECT_FALSE(earlyCut) << "a client was cut off before its deadline";
    for (size_t i = 0; i < slow.size(); ++i) EXPECT_TRUE(ClosedWithin(slow[i].socket, milliseconds(100))) << i;
}

TEST_F(SlowClients, OneAddressGetsOnlySoManyConnectionsAndTheNextIsClosedAtOnce) {
    Limit({{"connectionsPerAddress", 4}});
    const HttpFront front(*server, {"127.0.0.1:0"});
    const int port = PortOf(front);
    std::vector<SlowClient> held;
    for (int i = 0; i < 4; ++i) held.emplace_back(ConnectFrom("127.0.2.1", port), nullptr, "", "");
    // Connections that come at once may be taken by different threads in either order.
    std::this_thread::sleep_for(milliseconds(200));
    const SlowClient refused(ConnectFrom("127.0.2.1", port), nullptr, "", "");
    EXPECT_TRUE(ClosedWithin(refused.socket, milliseconds(500)));
    for (const SlowClient& client : held) EXPECT_FALSE(ClosedWithin(client.socket, milliseconds(0)));

    httplib::Client other("127.0.0.1", port);
    EXPECT_LT(Ping(other), seconds(1)) << "another address was refused";
    held.pop_back();
    std::this_thread::sleep_for(milliseconds(200));
    const SlowClient taken(ConnectFrom("127.0.2.1", port), nullptr, "", "");
    EXPECT_FALSE(ClosedWithin(taken.socket, milliseconds(300))) << "a closed connection still counts";
}

TEST_F(SlowClients, OneAddressOpensOnlySoManyEachSecondAndTheNextIsClosedAtOnce) {
    Limit({{"newConnectionsPerSecond", 2}});
    const HttpFront front(*server, {"127.0.0.1:0"});
    const int port = PortOf(front);
    std::vector<SlowClient> opened;
    for (int i = 0; i < 2; ++i) opened.emplace_back(ConnectFrom("127.0.2.2", port), nullptr, "", "");
    std::this_thread::sleep_for(milliseconds(100));
    opened.clear();
    const SlowClient refused(ConnectFrom("127.0.2.2", port), nullptr, "", "");
    EXPECT_TRUE(ClosedWithin(refused.socket, milliseconds(500))) << "closing them gives nothing back";

    httplib::Client other("127.0.0.1", port);
    EXPECT_LT(Ping(other), seconds(1)) << "another address was refused";
    std::this_thread::sleep_for(milliseconds(500));
    const SlowClient later(ConnectFrom("127.0.2.2", port), nullptr, "", "");
    EXPECT_FALSE(ClosedWithin(later.socket, milliseconds(300))) << "each half second gives one back";
}

TEST_F(SlowClients, AtTheCapANewcomerTakesThePlaceOfAConnectionOfTheAddressThatHoldsTheMostAndDoneLeast) {
    Limit({{"connections", 40}});
    const HttpFront front(*server, {"127.0.0.1:0"});
    const int port = PortOf(front);
    // One address holds thirteen, the first of which has asked and been answered, and three others nine each, each
    // having sent a byte: all that the server takes.
    const std::string ping = Form("token=" + token);
    std::vector<SlowClient> crowd;
    crowd.emplace_back(ConnectFrom("127.0.4.1", port), nullptr, Head(ping.size()) + ping, "");
    for (int i = 1; i < 40; ++i)
        crowd.emplace_back(ConnectFrom("127.0.4." + std::to_string(1 + std::max(0, i - 4) / 9), port), nullptr, "P",
                           "");
    std::this_thread::sleep_for(milliseconds(300));
    ASSERT_FALSE(ClosedWithin(crowd[0].socket, milliseconds(0)));

    httplib::Client newcomer("127.0.0.1", port);
    newcomer.set_keep_alive(true);
    EXPECT_LT(Ping(newcomer), seconds(1)) << "a newcomer was refused at the cap";
    std::this_thread::sleep_for(milliseconds(200));
    std::vector<bool> closed;
    for (const SlowClient& client : crowd) closed.push_back(ClosedWithin(client.socket, milliseconds(0)));
    EXPECT_FALSE(closed[0]) << "the connection that had been answered gave way";
    EXPECT_EQ(std::count(closed.begin(), closed.begin() + 13, true), 1) << "the address that holds the most";
    EXPECT_EQ(std::count(closed.begin() + 13, closed.end(), true), 0) << "an address that holds no more than its share";

    const SlowClient again(ConnectFrom("127.0.4.2", port), nullptr, "P", "");
    EXPECT_TRUE(ClosedWithin(again.socket, milliseconds(500))) << "an address at its share took a place";
    httplib::Client known("127.0.0.1", port);
    EXPECT_LT(Ping(known), seconds(1)) << "the newcomer's address was refused a second connection";
}

TEST_F(SlowClients, ThousandsWithLargeBodiesHoldOnlyTheirShareOfMemoryAndDelayNobodyElse) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 7000) GTEST_SKIP() << "the process may not open enough files";
    constexpr size_t MEGABYTE = 1 << 20, BUDGET = 256 * MEGABYTE;
    Limit({{"bufferedMegabytes", BUDGET / MEGABYTE}, {"bufferedMegabytesPerAddress", 3}, {"requestSeconds", 60}});
    const HttpFront front(*server, {"127.0.0.1:0"});
    const int port = PortOf(front);
    const size_t before = Resident();

    // Sixty from each of fifty addresses send all but the last byte of a body just under the largest, and then that
    // byte slowly; each address may hold no more than one such body.
    constexpr int SLOW = 3000, ADDRESSES = 50;
    const size_t length = Backend::Wire::LARGEST_FORM - 1;
    const std::string body(length, 'a');
    struct Sender {
        int socket;
        size_t sent = 0;
        bool cut = false;
    };
    std::vector<Sender> senders;
    for (int i = 0; i < SLOW; ++i) {
        const int socket = ConnectFrom("127.0.3." + std::to_string(1 + i % ADDRESSES), port);
        ASSERT_GE(socket, 0) << "connection " << i;
        const std::string head = Head(length);
        send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        senders.push_back({socket});
    }

    httplib::Client honest("127.0.0.1", port);
    honest.set_keep_alive(true);
    Clock::duration slowest{};
    size_t mostResident = before;
    // Until each has sent all it would or was cut off, however slow the machine, and a second more.
    const Clock::time_point start = Clock::now();
    Clock::time_point end = start + seconds(60);
    for (Clock::time_point trickle = start; Clock::now() < end;) {
        const bool trickling = Clock::now() >= trickle;
        bool sending = false;
        for (Sender& sender : senders) {
            // What is left of the body but its last byte, a piece at a time; then that byte.
            const size_t most = sender.sent + 1 < length ? std::min<size_t>(64 << 10, length - 1 - sender.sent) : 0;
            sending |= most > 0 && !sender.cut;
            if (sender.cut || (most == 0 && (!trickling || sender.sent == length))) continue;
            const ssize_t count =
                send(sender.socket, &body[sender.sent], most == 0 ? 1 : most, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0) sender.sent += size_t(count);
            sender.cut = count < 0 && errno != EAGAIN;
        }
        if (trickling) trickle = Clock::now() + milliseconds(500);
        if (!sending) end = std::min(end, Clock::now() + seconds(1));
        mostResident = std::max(mostResident, Resident());
        httplib::Client newcomer("127.0.0.1", port);
        slowest = std::max({slowest, Ping(honest), Ping(newcomer)});
    }
    const auto held = std::ranges::count_if(
        senders, [](const Sender& sender) { return !ClosedWithin(sender.socket, milliseconds(0)); });
    for (const Sender& sender : senders) close(sender.socket);

    // Two that grow at once on different threads may both be refused, and leave their address none.
    EXPECT_GT(held, ADDRESSES / 2) << "the addresses were refused the bodies that their shares hold";
    EXPECT_LT(held, SLOW / 2) << "bodies beyond the share were held";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The sanitizers' own memory grows with what the server holds, and they slow every byte down too much for a bound.
    EXPECT_LT(slowest, seconds(1));
    EXPECT_LT(mostResident - before, BUDGET);
#endif
    std::cout << "Beside " << SLOW << " clients sending large bodies, " << held << " of which were held, "
              << (mostResident - before) / MEGABYTE << " MB more were in memory at most; the slowest reply took "
              << duration_cast<milliseconds>(slowest).count() << " ms\n";
}

TEST_F(SlowClients, ABodyThatItsAddressHasNoRoomForIsRefusedAsSoonAsItsHeadSaysHowLongItIs) {
    Limit({{"bufferedMegabytesPerAddress", 1}});
    const HttpFront front(*server, {"127.0.0.1:0"});
    const int port = PortOf(front);
    // Each counts its whole body against its address, though none of it has come: so the second of one address finds
    // no room left.
    const SlowClient first(ConnectFrom("127.0.5.1", port), nullptr, Head(600'000), "");
    std::this_thread::sleep_for(milliseconds(200));
    const SlowClient second(ConnectFrom("127.0.5.1", port), nullptr, Head(600'000), "");
    const SlowClient elsewhere(ConnectFrom("127.0.5.2", port), nullptr, Head(600'000), "");

    const std::optional<std::string> refusal = SaidBeforeClosing(second.socket, milliseconds(2000));
    ASSERT_TRUE(refusal) << "the body was waited for";
    EXPECT_TRUE(refusal->starts_with("HTTP/1.1 503 ")) << *refusal;
    EXPECT_FALSE(ClosedWithin(first.socket, milliseconds(0)));
    EXPECT_FALSE(ClosedWithin(elsewhere.socket, milliseconds(0))) << "another address was refused";
}

TEST_F(SlowClients, HeadsThatPromiseBodiesTheBudgetCannotHoldLeaveRoomForEveryoneElse) {
    Limit({{"bufferedMegabytes", 16}, {"bufferedMegabytesPerAddress", 4}});
    const HttpFront front(*server, {"127.0.0.1:0"});
    const int port = PortOf(front);
    httplib::Client kept("127.0.0.1", port);
    kept.set_keep_alive(true);
    ASSERT_LT(Ping(kept), seconds(1));
    // Two heads of the largest body from each of eight addresses, and then heads of halving lengths, none of which
    // sends a byte of its body: together they promise more than the whole budget, down to the last few bytes of it.
    std::vector<SlowClient> heads;
    for (int i = 0; i < 16; ++i)
        heads.emplace_back(ConnectFrom("127.0.6." + std::to_string(1 + i / 2), port), nullptr, Head(2'000'000), "");
    for (size_t length = 1'000'000, i = 0; length > 100; length /= 2, ++i) {
        heads.emplace_back(ConnectFrom("127.0.7." + std::to_string(1 + i), port), nullptr, Head(length), "");
        std::this_thread::sleep_for(milliseconds(10));
    }
    std::this_thread::sleep_for(milliseconds(200));

    httplib::Client newcomer("127.0.0.1", port);
    EXPECT_LT(Ping(newcomer), seconds(1)) << "a new connection was refused";
    EXPECT_LT(Ping(kept), seconds(1)) << "a kept connection was refused";
    const auto refused = std::ranges::count_if(
        heads, [](const SlowClient& client) { return ClosedWithin(client.socket, milliseconds(0)); });
    EXPECT_EQ(refused, 0) << "heads within their addresses' shares were refused";
}

TEST_F(SlowClients, BodiesThatNeverEndGiveWayToSmallRequestsOfAddressesThatHoldLittleAndOfKeptConnections) {
    Limit({{"bufferedMegabytes", 4}, {"requestSeconds", 60}, {"newConnectionsPerSecond", 100'000}});
    const HttpFront front(*server, {"127.0.0.1:0"});
    const int port = PortOf(front);
    httplib::Client kept("127.0.0.1", port);
    kept.set_keep_alive(true);
    ASSERT_LT(Ping(kept), seconds(1));
    std::mutex mutex;
    int gaveWay = 0, refusedForMemory = 0;
    const int hook = Engine::Log::AddHook([&](Engine::LogLevel, const std::string& text) {
        int count = 0, replies = 0, handshakes = 0;
        const std::lock_guard lock(mutex);
        if (std::sscanf(text.c_str(), "Requests under way that gave way %*[^:]: %d", &count) == 1) gaveWay += count;
        // A refused reply is that of a request refused already, or one that is lost, which ends a kept connection.
        if (std::sscanf(text.c_str(), "Requests, replies and handshakes refused for want of memory: %d, %d and %d",
                        &count, &replies, &handshakes) == 3)
            refusedForMemory += count + handshakes;
    });

    // Bodies just short enough to count as small, each stopped a byte past half, where its room has grown to all of
    // it: twelve from each of eight addresses, twice what the budget holds, two more from each of eight others, and
    // bodies of 4,000 bytes from sixteen more, which fill the gaps that the others leave.
    constexpr int HEAVY = 8 * 12;
    std::vector<SlowClient> bodies;
    const auto send = [&](const std::string& from, size_t length, size_t sent) {
        bodies.emplace_back(ConnectFrom(from, port), nullptr, Head(length) + std::string(sent, 'a'), "");
    };
    for (int i = 0; i < HEAVY; ++i) send("127.0.10." + std::to_string(1 + i % 8), 65'000, 32'769);
    for (int i = 0; i < 8 * 2; ++i) send("127.0.11." + std::to_string(1 + i % 8), 65'000, 32'769);
    for (int i = 0; i < 16; ++i) send("127.0.12." + std::to_string(1 + i), 4'000, 2'000);
    const auto closedBodies = [&] {
        return std::ranges::count_if(
            bodies, [](const SlowClient& client) { return ClosedWithin(client.socket, milliseconds(0)); });
    };
    // Until the server has read them all, however busy the machine.
    for (auto last = closedBodies() + 1; last != closedBodies();) {
        last = closedBodies();
        std::this_thread::sleep_for(milliseconds(300));
    }
    // Then heads of tiny bodies from ever new addresses, fifty at a time, which take each bit of room that is left.
    std::vector<SlowClient> tiny;
    for (int batch = 0, refusedOfBatch = 0; batch < 20 && refusedOfBatch < 20; ++batch) {
        for (int i = 50 * batch; i < 50 * (batch + 1); ++i)
            tiny.emplace_back(ConnectFrom("127.1." + std::to_string(i / 250) + "." + std::to_string(1 + i % 250), port),
                              nullptr, Head(150), "");
        std::this_thread::sleep_for(milliseconds(100));
        refusedOfBatch = int(std::count_if(tiny.end() - 50, tiny.end(), [](const SlowClient& client) {
            return ClosedWithin(client.socket, milliseconds(0));
        }));
    }

    httplib::Client newcomer("127.0.0.1", port);
    EXPECT_LT(Ping(newcomer), seconds(1)) << "a new connection of an address that holds little found no room";
    EXPECT_LT(Ping(kept), seconds(1)) << "a kept connection found no room for its next request";
    int closed = 0;
    for (size_t i = 0; i < bodies.size(); ++i)
        if (ClosedWithin(bodies[i].socket, milliseconds(0))) {
            ++closed;
            EXPECT_LT(i, size_t(HEAVY)) << "a body of an address that held less was refused or gave way";
        }
    for (const SlowClient& client : tiny) closed += ClosedWithin(client.socket, milliseconds(0));
    // Until the last of them has been counted, however slow the machine.
    std::this_thread::sleep_for(milliseconds(2000));
    Engine::Log::RemoveHook(hook);
    const std::lock_guard lock(mutex);
    EXPECT_GT(gaveWay, 0) << "no body gave way";
    EXPECT_EQ(gaveWay + refusedForMemory, closed) << "a body closed uncounted, or counted and left open";
}

TEST_F(SlowClients, StalledHandshakesHoldNoMoreThanTheBudgetAndLeaveRoomForSmallRequests) {
    // Room for about 150 handshakes, once the part kept for small requests is set aside.
    Limit({{"bufferedMegabytes", 8}, {"handshakeSeconds", 60}});
    const HttpFront front(*server, Secure());
    const int port = PortOf(front);
    httplib::SSLClient kept("127.0.0.1", port);
    kept.enable_server_certificate_verification(false);
    kept.set_keep_alive(true);
    ASSERT_LT(Ping(kept), seconds(1));

    constexpr int STALLED = 250;
    const std::string hello = ClientHello(tls.get());
    std::vector<SlowClient> stalled;
    for (int i = 0; i < STALLED; ++i)
        stalled.emplace_back(ConnectFrom("127.0.8." + std::to_string(1 + i / 50), port), nullptr, hello, "");
    // Until every one of them has been answered or refused, however busy the machine.
    const auto answered = [&] {
        return std::ranges::count_if(stalled, [](const SlowClient& client) {
            pollfd watched{.fd = client.socket, .events = POLLIN};
            return poll(&watched, 1, 0) > 0;
        });
    };
    for (const Clock::time_point end = Clock::now() + seconds(10); answered() < STALLED && Clock::now() < end;)
        std::this_thread::sleep_for(milliseconds(50));
    const auto refused = std::ranges::count_if(
        stalled, [](const SlowClient& client) { return ClosedWithin(client.socket, milliseconds(0)); });
    EXPECT_GT(refused, STALLED - 8 * 1024 / 48) << "more handshakes were held than the budget has room for";
    EXPECT_LT(refused, STALLED - 100) << "handshakes were refused that the budget has room for";
    EXPECT_LT(Ping(kept), seconds(1)) << "the handshakes left no room for a small request";
}

TEST_F(SlowClients, RefusalsAreLoggedWithTheirCountsAtMostOnceASecond) {
    std::mutex mutex;
    std::vector<std::pair<Clock::time_point, std::string>> lines;
    const int hook = Engine::Log::AddHook([&](Engine::LogLevel, const std::string& text) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(Clock::now(), text);
    });
    Limit({{"connectionsPerAddress", 2}, {"bufferedMegabytesPerAddress", 1}});
    {
        const HttpFront front(*server, {"127.0.0.1:0"});
        const int port = PortOf(front);
        // Two bodies that together are more than their address's share; and for 2.5 s, one connection after another
        // from an address that has its two open already.
        std::vector<SlowClient> held;
        held.emplace_back(ConnectFrom("127.0.9.2", port), nullptr, Head(600'000), "");
        std::this_thread::sleep_for(milliseconds(100));
        held.emplace_back(ConnectFrom("127.0.9.2", port), nullptr, Head(600'000), "");
        for (int i = 0; i < 2; ++i) held.emplace_back(ConnectFrom("127.0.9.1", port), nullptr, "", "");
        std::this_thread::sleep_for(milliseconds(100));
        int turnedAway = 0;
        for (const Clock::time_point end = Clock::now() + milliseconds(2500); Clock::now() < end; ++turnedAway) {
            const SlowClient refused(ConnectFrom("127.0.9.1", port), nullptr, "", "");
            EXPECT_TRUE(ClosedWithin(refused.socket, milliseconds(500)));
            std::this_thread::sleep_for(milliseconds(20));
        }
        // Until the last of them has been counted, however slow the machine.
        std::this_thread::sleep_for(milliseconds(2000));
        Engine::Log::RemoveHook(hook);
        const std::lock_guard lock(mutex);
        std::vector<Clock::time_point> times;
        int counted = 0;
        for (const auto& [time, text] : lines) {
            int count = 0;
            if (std::sscanf(text.c_str(), "Connections refused: %d, of which", &count) == 1) {
                EXPECT_THAT(text, testing::HasSubstr(std::to_string(count) + " from addresses with 2 open"));
                counted += count;
                times.push_back(time);
            }
        }
        EXPECT_EQ(counted, turnedAway) << "a refused connection went uncounted";
        for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], milliseconds(900));
        EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& line) {
            return line.second.starts_with(
                "Requests, replies and handshakes refused for want of memory: 1, 0 and 0; "
                "1 past their address's 1 MB");
        })) << "the refused body went unlogged";
    }
}

TEST_F(SlowClients, OutOfFilesTheServerTurnsConnectionsAwayAndRecovers) {
    auto front = std::make_unique<HttpFront>(*server, HttpFront::Options{"127.0.0.1:0"});
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(PortOf(*front)))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // The clients' own files are taken first, so that only the server runs out.
    std::vector<SlowClient> clients;
    for (int i = 0; i < 100; ++i) clients.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), nullptr, "", "");
    const auto open = std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit plenty = files;
    files.rlim_cur = rlim_t(open + 10);
    setrlimit(RLIMIT_NOFILE, &files);

    for (const SlowClient& client : clients) {
        // One turned away at once may be reset before its connect returns.
        const int made = connect(client.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ASSERT_TRUE(made == 0 || errno == ECONNRESET) << std::strerror(errno);
    }
    // A loop may be slow to take its turn on a busy machine, so the connections are given a while to be turned away.
    const auto turnedAway = [&] {
        return std::ranges::count_if(
            clients, [](const SlowClient& client) { return ClosedWithin(client.socket, milliseconds(0)); });
    };
    for (const Clock::time_point end = Clock::now() + seconds(3); turnedAway() <= 50 && Clock::now() < end;)
        std::this_thread::sleep_for(milliseconds(50));
    EXPECT_GT(turnedAway(), 50) << "connections that found no file were left waiting";

    clients.clear();
    setrlimit(RLIMIT_NOFILE, &plenty);
    httplib::Client honest("127.0.0.1", PortOf(*front));
    EXPECT_LT(Ping(honest), seconds(1));
    const Clock::time_point stopping = Clock::now();
    front.reset();
    EXPECT_LT(Clock::now() - stopping, seconds(1));
}

using PlainHttp = ServerTest;

TEST_F(PlainHttp, AnswersRequestsThatComeTogetherOrInChunksAndTurnsAwayTheRestBeforeTheirBody) {
    const HttpFront front(*server, {"127.0.0.1:0"});
    const std::string ping = Form("token=" + token);
    const std::string head = "POST /js/api/ping HTTP/1.1\r\nHost: a\r\n";
    const std::string sized = head + "Content-Length: " + std::to_string(ping.size()) + "\r\n";
    const auto exchange = [&](const std::string& bytes) {
        const int socket = ConnectFrom("127.0.0.1", PortOf(front));
        send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::string received;
        pollfd watched{.fd = socket, .events = POLLIN};
        for (char buffer[4096]; poll(&watched, 1, 2000) > 0;) {
            const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            received.append(buffer, size_t(count));
        }
        close(socket);
        return received;
    };
    const auto count = [](const std::string& text, const std::string& part) {
        size_t found = 0;
        for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++found;
        return found;
    };

    const std::string together =
        exchange(sized + "\r\n" + ping + sized + "Connection: keep-alive, close\r\n\r\n" + ping);
    EXPECT_EQ(count(together, "HTTP/1.1 200 OK\r\n"), 2u) << together;
    EXPECT_EQ(count(together, R"({"c":0,)"), 2u) << together;
    // Each reply is dated, in the one form that HTTP allows a sender, by the server's clock.
    int dated = 0;
    for (size_t at = together.find("\r\nDate: "); at != together.npos; at = together.find("\r\nDate: ", at + 1)) {
        const std::string date = together.substr(at + 8, together.find("\r\n", at + 8) - at - 8);
        std::tm parts{};
        const char* end = strptime(date.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
        EXPECT_TRUE(end && *end == 0 && date.size() == 29) << date;
        EXPECT_LE(std::abs(timegm(&parts) - Engine::WallClock::UnixSeconds()), 5) << date;
        ++dated;
    }
    EXPECT_EQ(dated, 2) << together;

    const std::string absolute = exchange("POST http://127.0.0.1/js/api/ping HTTP/1.1\r\n" +
                                          sized.substr(sized.find('\n') + 1) + "Connection: close\r\n\r\n" + ping);
    EXPECT_EQ(count(absolute, R"({"c":0,)"), 1u) << absolute;
    const std::string later = exchange("POST /js/api/ping HTTP/1.2\r\n" + sized.substr(sized.find('\n') + 1) +
                                       "Connection: close\r\n\r\n" + ping);
    EXPECT_EQ(count(later, R"({"c":0,)"), 1u) << "a later HTTP/1 is read as the latest known: " << later;

    // Refused before the body is sent, rather than when the time for the request runs out.
    const std::string tooLarge = exchange(head + "Content-Length: 3000000\r\n\r\n" + ping);
    EXPECT_TRUE(tooLarge.starts_with("HTTP/1.1 200 OK\r\n")) << tooLarge;
    EXPECT_EQ(count(tooLarge, R"({"c":413,)"), 1u) << tooLarge;
    EXPECT_EQ(count(tooLarge, "Connection: close\r\n"), 1u) << tooLarge;

    // In pieces of 0x1F bytes, the last one shorter.
    std::string chunks = head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (size_t at = 0; at < ping.size(); at += 0x1F) {
        const std::string piece = ping.substr(at, 0x1F);
        chunks += (piece.size() == 0x1F ? "1f" : std::to_string(piece.size()) + ";last") + "\r\n" + piece + "\r\n";
    }
    const std::string chunked = exchange(chunks + "0\r\n\r\n");
    EXPECT_TRUE(chunked.starts_with("HTTP/1.1 200 OK\r\n")) << chunked;
    EXPECT_EQ(count(chunked, R"({"c":0,)"), 1u) << chunked;

    const std::pair<std::string, const char*> refused[] = {
        {"GET /js/api/ping HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 404 Not Found\r\n"},
        {"POST /api/ping HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\n", "HTTP/1.1 404 Not Found\r\n"},
        {head + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"POST /js/api/ping HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"\r\n\r\n\r\n" + head + "Content-Length: 0\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"POST /js/api/ping HTTP/3\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"POST /js/" + std::string(20'000, 'a') + " HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 414 URI Too Long\r\n"}};
    for (const auto& [bytes, reply] : refused) EXPECT_TRUE(exchange(bytes).starts_with(reply)) << bytes;

    // Turned away after another request on the same connection.
    const std::string second = exchange(sized + "\r\n" + ping + "GET /js/api/ping HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(count(second, "HTTP/1.1 200 OK\r\n"), 1u) << second;
    EXPECT_EQ(count(second, "HTTP/1.1 404 Not Found\r\n"), 1u) << second;
}

TEST_F(PlainHttp, TellsAClientThatWaitsBeforeItsBodyToGoOnOrRefusesItAtOnce) {
    const HttpFront front(*server, {"127.0.0.1:0"});
    const std::string ping = Form("token=" + token);
    const auto head = [](size_t length) {
        return "POST /js/api/ping HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nConnection: close\r\n"
               "Content-Length: " +
               std::to_string(length) + "\r\n\r\n";
    };
    // What came within a second, up to the end of a head.
    const auto firstHead = [](int socket) {
        std::string said;
        pollfd watched{.fd = socket, .events = POLLIN};
        for (char byte = 0;
             !said.ends_with("\r\n\r\n") && poll(&watched, 1, 1000) > 0 && recv(socket, &byte, 1, 0) > 0;)
            said += byte;
        return said;
    };

    const int waiting = ConnectFrom("127.0.0.1", PortOf(front));
    const std::string asked = head(ping.size());
    send(waiting, asked.data(), asked.size(), MSG_NOSIGNAL);
    EXPECT_EQ(firstHead(waiting), "HTTP/1.1 100 Continue\r\n\r\n");
    send(waiting, ping.data(), ping.size(), MSG_NOSIGNAL);
    const std::optional<std::string> answer = SaidBeforeClosing(waiting, milliseconds(2000));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 200 OK\r\n")) << *answer;
    EXPECT_NE(answer->find(R"({"c":0,)"), std::string::npos) << *answer;
    close(waiting);

    // A body that would not be taken is refused without being asked for.
    const int refused = ConnectFrom("127.0.0.1", PortOf(front));
    const std::string tooLarge = head(3'000'000);
    send(refused, tooLarge.data(), tooLarge.size(), MSG_NOSIGNAL);
    const std::optional<std::string> refusal = SaidBeforeClosing(refused, milliseconds(2000));
    ASSERT_TRUE(refusal) << "the body was waited for";
    EXPECT_TRUE(refusal->starts_with("HTTP/1.1 200 OK\r\n")) << *refusal;
    EXPECT_NE(refusal->find(R"({"c":413,)"), std::string::npos) << *refusal;
    close(refused);
}
