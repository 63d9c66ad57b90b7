/*
 * Parses addresses from text into socket addresses and checks the text each is counted under: an
 * IPv4 address by itself, also when it comes mapped into IPv6, and an IPv6 one by its first 64
 * bits.
 */
#include "backend/front/PeerAddress.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

namespace {

sockaddr_storage Address(const char* text) {
    sockaddr_storage address{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(address);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
    if (inet_pton(AF_INET, text, &v4.sin_addr) == 1) {
        address.ss_family = AF_INET;
    } else {
        address.ss_family = AF_INET6;
        inet_pton(AF_INET6, text, &v6.sin6_addr);
    }
    return address;
}

} // namespace

TEST(PeerAddress, CountsAnIpv4AddressAloneAndAnIpv6OneByItsNetwork) {
    const std::pair<const char*, const char*> cases[] = {{"203.0.113.7", "203.0.113.7"},
                                                         {"::ffff:203.0.113.7", "203.0.113.7"},
                                                         {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
                                                         {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
                                                         {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
                                                         {"::1", "::/64"}};
    for (const auto& [address, counted] : cases) EXPECT_EQ(Backend::Front::PeerAddress(Address(address)), counted);
}
