/*
 * Turns a socket address into the text key under which connections and handshakes are counted, so
 * equal texts share one allowance.
 */
#include "backend/front/PeerAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace Backend::Front {

std::string PeerAddress(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        return inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text) ? text : "unknown";
    }
    if (address.ss_family != AF_INET6) return "local";
    in6_addr v6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    // Must precede the clearing below, which would wipe bytes 12 to 15 and merge all IPv4-mapped
    // clients into one key.
    if (IN6_IS_ADDR_V4MAPPED(&v6)) return inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text) ? text : "unknown";
    std::memset(&v6.s6_addr[8], 0, 8);
    return inet_ntop(AF_INET6, &v6, text, sizeof text) ? std::string(text) + "/64" : "unknown";
}

} // namespace Backend::Front
