#pragma once

#include <sys/socket.h>

#include <string>

namespace Backend::Front {

/// Who a connection comes from, for the limits per address: an IPv4 address, also when it came as IPv6, or the /64
/// network of an IPv6 address, since one subscriber has a whole /64 to pick from.
std::string PeerAddress(const sockaddr_storage& address);

} // namespace Backend::Front
