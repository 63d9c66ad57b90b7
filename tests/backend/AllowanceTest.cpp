/*
 * Checks the hourly limits per address, first on the bare allowance with times given by hand, then
 * through the server's replies to sign-ins and error reports. In both, an empty address stands for
 * the game's own server and is not limited.
 */
#include "backend/Allowance.h"

#include <gtest/gtest.h>

#include "tests/backend/ServerTest.h"

using namespace std::chrono_literals;

TEST(Allowance, GivesABurstAtOnceAndRefillsItEvenlyOverTheHour) {
    Backend::Allowance allowance(60);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(allowance.Take("203.0.113.7", 1000)) << i;
    EXPECT_FALSE(allowance.Take("203.0.113.7", 1000));
    EXPECT_TRUE(allowance.Take("203.0.113.8", 1000)) << "another address has its own";
    // Sixty an hour is one every 60 seconds, so 59 seconds are not enough. This refused call must
    // not lose the part already refilled, or the one at 1060 would fail too.
    EXPECT_FALSE(allowance.Take("203.0.113.7", 1059));
    EXPECT_TRUE(allowance.Take("203.0.113.7", 1060)) << "one a minute comes back";
    EXPECT_FALSE(allowance.Take("203.0.113.7", 1060));
    EXPECT_FALSE(allowance.Take("203.0.113.7", 100)) << "a clock set back gives nothing";
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(allowance.Take("", 1000)) << "inside the game there is no limit";
}

class AddressLimits : public ServerTest {
protected:
    // Limits this small are used up in a few requests, and the server has to be started again to
    // take them.
    AddressLimits() {
        Backend::ServerSettings settings = Settings();
        settings.limits = Backend::ServerLimits::Load({{"newAccountsPerHour", 3}, {"errorReportsPerHour", 2}});
        Restart(settings);
    }

    int SignInFrom(const std::string& peer, const std::string& playerId) {
        // A reply without a code counts as 0, which the tests read as success.
        return Open(server->Handle("/api/token", Form("playerId=" + playerId), peer)).value("code", 0);
    }
    int ReportFrom(const std::string& peer) {
        return Open(server->Handle("/api/error", Form("log=it broke"), peer)).value("code", 0);
    }
};

TEST_F(AddressLimits, NewAccountsFromOneAddressAreRefusedOnceTooManyButSignInsAgainNever) {
    const std::string family = "198.51.100.20";
    for (const char* player : {"player-1", "player-2", "player-3"}) ASSERT_EQ(SignInFrom(family, player), 0);
    const std::string before = Everything();
    // The allowance of three is used up, and the refusal must leave what the server stores as it
    // was.
    EXPECT_EQ(SignInFrom(family, "player-4"), 429);
    EXPECT_EQ(Everything(), before) << "a refused account was kept";
    // A sign-in sent again after its reply was lost makes no new account.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SignInFrom(family, "player-2"), 0);
    EXPECT_EQ(SignInFrom("198.51.100.21", "player-4"), 0);
    EXPECT_EQ(SignInFrom("", "player-5"), 0) << "the game's own server has a single client";

    // Three an hour is one every 20 minutes, so one more account fits and the next does not.
    Skip(20min);
    EXPECT_EQ(SignInFrom(family, "player-6"), 0);
    EXPECT_EQ(SignInFrom(family, "player-7"), 429);
}

TEST_F(AddressLimits, ErrorReportsFromOneAddressAreRefusedOnceTooMany) {
    EXPECT_EQ(ReportFrom("198.51.100.20"), 0);
    EXPECT_EQ(ReportFrom("198.51.100.20"), 0);
    EXPECT_EQ(ReportFrom("198.51.100.20"), 429);
    EXPECT_EQ(ReportFrom("198.51.100.21"), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ReportFrom(""), 0);
}
