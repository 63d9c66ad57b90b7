/*
 * Checks that limits given as JSON replace only the keys they name, and that a bad value or key
 * throws with a message that tells the reason.
 */
#include "backend/ServerSettings.h"

#include <gmock/gmock.h>

TEST(ServerLimits, AreLaidOverThePackagedOnesAndEachMustBeAboveZero) {
    const Backend::ServerLimits packaged = Backend::ServerLimits::Load(nullptr);
    const Backend::ServerLimits changed = Backend::ServerLimits::Load({{"connectionsPerAddress", 3}});
    EXPECT_EQ(changed.connectionsPerAddress, 3);
    EXPECT_EQ(changed.newAccountsPerHour, packaged.newAccountsPerHour);
    // Zero is refused like a negative number, and a misspelt key is an error instead of being
    // ignored. Only a part of each message is compared.
    const std::pair<Engine::Json, const char*> refused[] = {
        {{{"connections", 0}}, "connections must be above 0"},
        {{{"requestSeconds", -1}}, "requestSeconds must be above 0"},
        {{{"connectionsPerIp", 8}}, "unknown key"},
        {{{"idleSeconds", "5"}}, "type must be number"}};
    for (const auto& [changes, reason] : refused)
        EXPECT_THAT([&] { Backend::ServerLimits::Load(changes); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)))
            << changes;
}
