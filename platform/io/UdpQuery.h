#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// Sends one datagram to a host's first IPv4 address and waits for one from that address and port, on a thread of its
/// own. Letting go of the query abandons it without waiting.
class UdpQuery {
public:
    UdpQuery(std::string host, uint16_t port, std::string datagram, std::chrono::milliseconds timeout);
    UdpQuery(const UdpQuery&) = delete;
    ~UdpQuery();

    bool isDone() const;
    /// None until it is done, and when the host is unknown, unreachable or silent.
    std::optional<std::string> answer() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace Engine
