/*
 * Runs the network time service against two UDP servers on loopback addresses and checks which one
 * it asks, what time it takes over and how it scores them. Scores are kept in the encrypted
 * preferences as "|host:score" entries and decide who is asked next. Sockets work in real time
 * while the service moves on with frames, so a test waits for the stored scores to change before
 * it runs the next frame. Answers are sent by hand, which lets a test shorten, forge or withhold
 * them.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "framework/services/time/NTPServers.h"
#include "framework/services/time/NTPService.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "tests/framework/services/ServiceTest.h"

using namespace Engine;
using namespace Tavrin;

namespace {

/// A UDP socket on a loopback address, which answers when the test says so.
class TimeServer {
public:
    // With port 0 the system picks a free one, so the real number has to be read back after
    // binding.
    explicit TimeServer(const char* host, uint16_t wantedPort = 0) {
        sockaddr_in own{.sin_family = AF_INET, .sin_port = htons(wantedPort), .sin_addr = {inet_addr(host)}};
        socklen_t size = sizeof own;
        EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&own), size), 0);
        getsockname(handle, reinterpret_cast<sockaddr*>(&own), &size);
        port = ntohs(own.sin_port);
    }
    ~TimeServer() { close(handle); }

    /// Empty when none comes.
    std::string AwaitQuery() {
        pollfd watched{handle, POLLIN};
        if (poll(&watched, 1, 20'000) <= 0) return "";
        char bytes[100];
        // The sender's address is kept in client, because a reply must go back to the very socket
        // that asked.
        socklen_t size = sizeof client;
        return {bytes, size_t(recvfrom(handle, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&client), &size))};
    }

    void Send(const std::string& packet, const sockaddr_in& to) const {
        sendto(handle, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    void Answer(const std::string& packet) {
        // The query is 48 bytes long and starts with 0x1B, which in NTP means version 3, client
        // mode. A failed ASSERT leaves only this helper: nothing is sent, and the calling test
        // goes on.
        ASSERT_EQ(AwaitQuery(), '\x1B' + std::string(47, '\0'));
        Send(packet, client);
    }

    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    uint16_t port;
    sockaddr_in client{};
};

/// 3,913,056,000.5 seconds after 1900 began: half a second into 2024.
const std::string NEW_YEAR = std::string(40, '\0') + std::string("\xE9\x3C\x7F\x00\x80\0\0\0", 8);
const DateTime NEW_YEAR_TIME = DateTime::FromParts(2024, 1, 1, 0, 0, 0, DateTime::Kind::Utc).AddSeconds(0.5);

class NetworkTime : public ServiceTest {
protected:
    NetworkTime() {
        // Both lists are the same, so it does not matter which of them the service chooses.
        NTPServers::instance().globalServers = NTPServers::instance().chinaServers = {"127.0.0.1", "127.0.0.2"};
        service.port = first.port;
    }

    void Fetch(bool force = false) {
        service.Fetch([this](DateTime time) { fetched.push_back(time.ToUniversalTime()); }, force);
    }
    static std::string scores() { return EncryptedPlayerPrefs::GetString("_NTP_SERVER_SCORE"); }
    static bool AwaitScores(const std::string& expected) {
        return Await([&] { return scores() == expected; });
    }

    // The service knows a single port for all servers, so the second takes the first one's port on
    // another address. That requires this order of declaration.
    TimeServer first{"127.0.0.1"}, second{"127.0.0.2", first.port};
    NTPService& service = NTPService::instance();
    std::vector<DateTime> fetched;
};

} // namespace

TEST_F(NetworkTime, AsksTheBestServerAndRunsOnFromItsAnswer) {
    // The unreadable entry is skipped, and 9990 beats the 100 that an unknown server starts with,
    // so the second server is asked.
    EncryptedPlayerPrefs::SetString("_NTP_SERVER_SCORE", "|junk|127.0.0.2:9990");
    Fetch();
    second.Answer(NEW_YEAR);
    // A good answer adds 11 points, as 93 to 104 shows further down, but 9990 + 11 stops at 9999.
    ASSERT_TRUE(AwaitScores("|127.0.0.2:9999|127.0.0.1:100"));
    Frames::Run(1, 3);
    Frames::Run(1, 60);
    Fetch();
    // The second fetch sends no query: the time runs on from the answer, by 3 seconds and then by
    // 60 more.
    EXPECT_EQ(fetched, (std::vector{NEW_YEAR_TIME.AddSeconds(3), NEW_YEAR_TIME.AddSeconds(63)}));
}

TEST_F(NetworkTime, MarksDownAnswersThatAreCutShortOrEmptyAndIgnoresStrangers) {
    Fetch();
    first.Answer(NEW_YEAR.substr(0, 47));
    // One byte short costs 7 points: 100 becomes 93. The other server now leads and is asked next.
    ASSERT_TRUE(AwaitScores("|127.0.0.1:93|127.0.0.2:100"));

    Frames::Run(1, 3);
    second.AwaitQuery();
    // A perfect answer from the wrong address. Were it accepted, the service would count as
    // fetched below.
    first.Send(NEW_YEAR, second.client);
    second.Send(std::string(48, '\0'), second.client);
    ASSERT_TRUE(AwaitScores("|127.0.0.1:93|127.0.0.2:93"));
    EXPECT_FALSE(service.isFetched);

    Frames::Run(1, 3);
    first.Answer(NEW_YEAR);
    EXPECT_TRUE(AwaitScores("|127.0.0.1:104|127.0.0.2:93"));
}

TEST_F(NetworkTime, MovesOnFromASilentServer) {
    service.timeout = 1;
    Fetch();
    first.AwaitQuery();
    EXPECT_TRUE(Await([] {
        // Each try lets one second of frame time pass, so the limit of 1 second is reached without
        // a long wait.
        Frames::Run(1, 1);
        return scores() == "|127.0.0.1:93|127.0.0.2:100";
    }));
    EXPECT_FALSE(second.AwaitQuery().empty());
}

TEST_F(NetworkTime, WaitsWhileOfflineAndAsksAgainAfterAClear) {
    transport->online = false;
    Fetch();
    Frames::Run(3, 3);
    transport->online = true;
    Frames::Run(1, 3);
    first.AwaitQuery();
    service.Clear();
    // This answer belongs to the query that Clear gave up. It must change nothing, so the first
    // server keeps its 100 points while the second rises to 111.
    first.Send(NEW_YEAR, first.client);

    Fetch();
    second.Answer(NEW_YEAR);
    EXPECT_TRUE(AwaitScores("|127.0.0.1:100|127.0.0.2:111"));
}

TEST_F(ServiceTest, NoTimeServerIsAskedUntilOneIsConfigured) {
    EXPECT_TRUE(NTPServers::instance().globalServers.empty() && NTPServers::instance().chinaServers.empty());
    NTPService::instance().Fetch([](DateTime) { FAIL(); });
    Frames::Run(3, 3);
    // Without servers the service falls back to the device's clock.
    EXPECT_EQ(NTPService::instance().now().year(), DateTime::Now().year());
}
