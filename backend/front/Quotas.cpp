#include "backend/front/Quotas.h"

#include <algorithm>

namespace Backend::Front {

Quotas::Share::Share(Share&& other) noexcept
    : quotas(std::exchange(other.quotas, nullptr)), address(std::move(other.address)), bytes(other.bytes) {}

Quotas::Share::~Share() {
    if (quotas) quotas->Leave(address, bytes);
}

bool Quotas::Share::Hold(size_t wanted) {
    if (!quotas->Change(address, bytes, wanted)) return false;
    bytes = wanted;
    return true;
}

std::optional<Quotas::Share> Quotas::Admit(std::string peer, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (totalConnections >= limits.connections) return std::nullopt;
    Address& address = addresses[peer];
    const int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    if (address.connections >= limits.connectionsPerAddress || !newConnections.Take(peer, milliseconds)) {
        if (address.connections == 0) addresses.erase(peer);
        return std::nullopt;
    }
    ++address.connections;
    ++totalConnections;
    return Share(*this, std::move(peer));
}

bool Quotas::Change(const std::string& peer, size_t from, size_t to) {
    const std::lock_guard lock(mutex);
    Address& address = addresses.at(peer);
    if (to > from) {
        const size_t more = to - from, free = limits.bytes - totalBytes;
        // Nor more than would be left free: however many addresses fill the budget, they leave room for the next, and
        // a small request, as nearly all are, still fits.
        if (address.bytes + more > limits.bytesPerAddress || more > free || address.bytes + more > free - more)
            return false;
    }
    address.bytes = address.bytes - from + to;
    totalBytes = totalBytes - from + to;
    released += from - std::min(from, to);
    return true;
}

void Quotas::Leave(const std::string& peer, size_t bytes) {
    const std::lock_guard lock(mutex);
    const auto found = addresses.find(peer);
    found->second.bytes -= bytes;
    totalBytes -= bytes;
    released += bytes;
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

} // namespace Backend::Front
