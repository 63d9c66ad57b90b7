#include "backend/front/Quotas.h"

#include <algorithm>

namespace Backend::Front {
namespace {

constexpr auto REPORT_EVERY = std::chrono::seconds(1);
/// What an address holds that holds hardly anything: a few handshakes, or a few small requests.
constexpr size_t LIGHT_ADDRESS = 4 * Quotas::SMALL_REQUEST;

/// A size as an operator sets it.
std::string SizeText(size_t bytes) {
    constexpr size_t MEGABYTE = 1 << 20;
    return bytes % MEGABYTE == 0 ? std::to_string(bytes / MEGABYTE) + " MB" : std::to_string(bytes) + " bytes";
}

/// What an address must have room for on behalf of one connection.
size_t Expected(const Quotas::Room& room) {
    return std::max(room.held, room.expected);
}

} // namespace

Quotas::Share::Share(Share&& other) noexcept
    : quotas(std::exchange(other.quotas, nullptr)), address(std::move(other.address)), room(other.room) {}

Quotas::Share::~Share() {
    if (quotas) quotas->Leave(address, room);
}

bool Quotas::Share::Hold(const Room& wanted) {
    if (!quotas->Change(address, room, wanted)) return false;
    room = wanted;
    return true;
}

std::optional<Quotas::Share> Quotas::Admit(std::string peer, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (totalConnections >= limits.connections) {
        ++refusals.inAll;
        return std::nullopt;
    }
    Address& address = addresses[peer];
    const int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const bool full = address.connections >= limits.connectionsPerAddress;
    if (full || !newConnections.Take(peer, milliseconds)) {
        ++(full ? refusals.atOnce : refusals.perSecond);
        if (address.connections == 0) addresses.erase(peer);
        return std::nullopt;
    }
    ++address.connections;
    ++totalConnections;
    return Share(*this, std::move(peer));
}

bool Quotas::Change(const std::string& peer, const Room& from, const Room& to) {
    const std::lock_guard lock(mutex);
    Address& address = addresses.at(peer);
    if (to.held > from.held || Expected(to) > Expected(from)) {
        const size_t more = to.held - std::min(from.held, to.held);
        const size_t expected = address.expected - Expected(from) + Expected(to);
        // Large requests and handshakes leave the room kept for small requests to them. But a request over TLS needs
        // its handshake first, so that of an address that holds hardly anything may use that room too: however many
        // stalled handshakes fill the rest, a newcomer still gets in.
        const bool small = to.small || (to.what == Room::For::HANDSHAKE && expected <= LIGHT_ADDRESS);
        const size_t budget = small ? limits.bytes : limits.bytes - limits.bytesForSmall;
        const size_t free = budget - std::min(budget, totalBytes);
        // Nor more than would be left free: however many addresses fill the budget, they leave room for the next.
        const bool overShare = expected > limits.bytesPerAddress;
        if (overShare || more > free || expected > free - more) {
            ++(overShare ? refusals.overShare : refusals.overBudget);
            ++(to.what == Room::For::REQUEST ? refusals.requests
               : to.what == Room::For::REPLY ? refusals.replies
                                             : refusals.handshakes);
            return false;
        }
    }
    address.bytes = address.bytes - from.held + to.held;
    address.expected = address.expected - Expected(from) + Expected(to);
    totalBytes = totalBytes - from.held + to.held;
    released += from.held - std::min(from.held, to.held);
    return true;
}

void Quotas::Leave(const std::string& peer, const Room& room) {
    const std::lock_guard lock(mutex);
    const auto found = addresses.find(peer);
    found->second.bytes -= room.held;
    found->second.expected -= Expected(room);
    totalBytes -= room.held;
    released += room.held;
    --totalConnections;
    if (--found->second.connections == 0) addresses.erase(found);
}

size_t Quotas::connections() const {
    const std::lock_guard lock(mutex);
    return totalConnections;
}

bool Quotas::Released(size_t bytes) {
    const std::lock_guard lock(mutex);
    if (released < bytes) return false;
    released = 0;
    return true;
}

size_t Quotas::bytes() const {
    const std::lock_guard lock(mutex);
    return totalBytes;
}

std::vector<std::string> Quotas::Report(Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (lastReport && now - *lastReport < REPORT_EVERY) return {};
    const Refusals& counted = refusals;
    std::vector<std::string> lines;
    if (const size_t connections = counted.atOnce + counted.perSecond + counted.inAll; connections > 0)
        lines.push_back("Connections refused: " + std::to_string(connections) + ", of which " +
                        std::to_string(counted.atOnce) + " from addresses with " +
                        std::to_string(limits.connectionsPerAddress) + " open, " + std::to_string(counted.perSecond) +
                        " from addresses past " + std::to_string(limits.newConnectionsPerSecond) +
                        " new a second and " + std::to_string(counted.inAll) + " with " +
                        std::to_string(limits.connections) + " open in all");
    if (const size_t room = counted.overShare + counted.overBudget; room > 0)
        lines.push_back(
            "Requests, replies and handshakes refused for want of memory: " + std::to_string(counted.requests) + ", " +
            std::to_string(counted.replies) + " and " + std::to_string(counted.handshakes) + "; " +
            std::to_string(counted.overShare) + " past their address's " + SizeText(limits.bytesPerAddress) + " and " +
            std::to_string(counted.overBudget) + " past what the " + SizeText(limits.bytes) + " for all had left");
    if (!lines.empty()) {
        refusals = {};
        lastReport = now;
    }
    return lines;
}

} // namespace Backend::Front
