#include "backend/front/Quotas.h"

#include <algorithm>

namespace Backend::Front {
namespace {

constexpr auto REPORT_EVERY = std::chrono::seconds(1);
/// What an address holds that holds hardly anything: a few handshakes, or a few small requests.
constexpr size_t LIGHT_ADDRESS = 4 * Quotas::SMALL_REQUEST;
/// Connections that are giving way hold their files until their loops have closed them, beyond the cap: no more than
/// this many at once, well within the files that the server keeps for itself.
constexpr size_t MOST_LEAVING = 32;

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
    : quotas(std::exchange(other.quotas, nullptr)),
      address(std::move(other.address)),
      room(other.room),
      standing(other.standing) {}

Quotas::Share::~Share() {
    if (quotas) quotas->Leave(address, room, standing);
}

bool Quotas::Share::Hold(const Room& wanted) {
    if (!quotas->Change(address, room, wanted)) return false;
    room = wanted;
    return true;
}

std::optional<Quotas::Share> Quotas::Admit(std::string peer, Clock::time_point now, Place place) {
    std::optional<Place> leaving;
    std::optional<Share> share;
    {
        const std::lock_guard lock(mutex);
        Entry& entry = *addresses.try_emplace(peer).first;
        Address& address = entry.second;
        const auto refuse = [&](size_t& count) {
            ++count;
            if (address.connections == 0) addresses.erase(peer);
            return std::nullopt;
        };
        Entry* crowded = nullptr;
        if (totalConnections - totalLeaving >= limits.connections && !(crowded = Crowded(entry)))
            return refuse(refusals.inAll);
        const int64_t milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        if (address.connections >= limits.connectionsPerAddress) return refuse(refusals.atOnce);
        if (!newConnections.Take(peer, milliseconds)) return refuse(refusals.perSecond);
        if (crowded) leaving = GiveWay(*crowded);
        const size_t before = address.connections - address.leaving;
        ++address.connections;
        ++totalConnections;
        Regroup(entry, before);
        address.places.emplace(std::pair(false, nextOrder), place);
        share.emplace(Share(*this, std::move(peer), nextOrder++));
    }
    // Outside the lock, since its holder may be taking it to admit a connection of its own.
    if (leaving) leaving->holder->GiveWay(leaving->id);
    return share;
}

std::optional<Quotas::Share> Quotas::Admit(std::string peer, Clock::time_point now) {
    return Admit(std::move(peer), now, Place{});
}

Quotas::Entry* Quotas::Crowded(const Entry& newcomer) {
    if (byHolding.empty() || totalLeaving >= MOST_LEAVING) return nullptr;
    const size_t mine = newcomer.second.connections - newcomer.second.leaving;
    // The newcomer's address is among them already.
    if (mine * addresses.size() >= limits.connections) return nullptr;
    auto& [most, crowded] = *byHolding.rbegin();
    // It must not take a place only to become the one that holds the most.
    if (most < mine + 2) return nullptr;
    for (Entry* entry : crowded)
        if (std::ranges::any_of(entry->second.places, [](const auto& each) { return each.second.holder; }))
            return entry;
    return nullptr;
}

Quotas::Place Quotas::GiveWay(Entry& crowded) {
    Address& address = crowded.second;
    const auto first = std::ranges::find_if(address.places, [](const auto& each) { return each.second.holder; });
    const Place place = first->second;
    const size_t before = address.connections - address.leaving;
    address.places.erase(first);
    ++address.leaving;
    ++totalLeaving;
    ++refusals.gaveWay;
    Regroup(crowded, before);
    return place;
}

void Quotas::Regroup(Entry& entry, size_t before) {
    const size_t now = entry.second.connections - entry.second.leaving;
    if (now == before) return;
    if (before > 0) {
        const auto group = byHolding.find(before);
        group->second.erase(&entry);
        if (group->second.empty()) byHolding.erase(group);
    }
    if (now > 0) byHolding[now].insert(&entry);
}

void Quotas::Share::Served() {
    if (!standing.first) quotas->Serve(address, standing);
}

void Quotas::Serve(const std::string& peer, std::pair<bool, uint64_t>& standing) {
    const std::lock_guard lock(mutex);
    auto& places = addresses.at(peer).places;
    const std::pair<bool, uint64_t> served(true, standing.second);
    // One that was asked to give way already goes all the same.
    if (auto node = places.extract(standing)) {
        node.key() = served;
        places.insert(std::move(node));
    }
    standing = served;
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

void Quotas::Leave(const std::string& peer, const Room& room, std::pair<bool, uint64_t> standing) {
    const std::lock_guard lock(mutex);
    const auto found = addresses.find(peer);
    Address& address = found->second;
    address.bytes -= room.held;
    address.expected -= Expected(room);
    totalBytes -= room.held;
    released += room.held;
    const size_t before = address.connections - address.leaving;
    --totalConnections;
    --address.connections;
    if (address.places.erase(standing) == 0) {
        --address.leaving;
        --totalLeaving;
    }
    Regroup(*found, before);
    if (address.connections == 0) addresses.erase(found);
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
    if (counted.gaveWay > 0)
        lines.push_back("Connections that gave way at " + std::to_string(limits.connections) +
                        " open in all to newcomers from addresses that held less than their share: " +
                        std::to_string(counted.gaveWay) + ", each of the address that held the most");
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
