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

Quotas::Share::Share(Share&& other) noexcept : quotas(std::exchange(other.quotas, nullptr)) {
    if (!quotas) return;
    const std::lock_guard lock(quotas->mutex);
    address = std::move(other.address);
    room = other.room;
    standing = other.standing;
    giveWay = std::move(other.giveWay);
    yielded = other.yielded;
    listed = other.listed;
    if (listed) std::ranges::replace(quotas->addresses.at(address).underWay, &other, this);
}

Quotas::Share::~Share() {
    if (quotas) quotas->Leave(*this);
}

bool Quotas::Share::Hold(const Room& wanted) {
    return quotas->Change(*this, wanted);
}

void Quotas::Share::WhenToGiveWay(std::function<void()> ask) {
    const std::lock_guard lock(quotas->mutex);
    giveWay = std::move(ask);
}

size_t Quotas::Share::held() const {
    const std::lock_guard lock(quotas->mutex);
    return room.held;
}

bool Quotas::Share::gaveWay() const {
    const std::lock_guard lock(quotas->mutex);
    return yielded;
}

std::optional<Quotas::Share> Quotas::Admit(std::string peer, Clock::time_point now, Place place) {
    std::optional<Place> leaving;
    uint64_t order = 0;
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
        order = nextOrder++;
        address.places.emplace(std::pair(false, order), place);
    }
    // Outside the lock, since its holder may be taking it to admit a connection of its own.
    if (leaving) leaving->holder->GiveWay(leaving->id);
    // Moving a share takes the lock.
    return Share(*this, std::move(peer), order);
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
    ++refusals.connectionsGaveWay;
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

Quotas::Refusal Quotas::Fits(const Address& address, const Room& from, const Room& to) const {
    if (to.held <= from.held && Expected(to) <= Expected(from)) return Refusal::NONE;
    const size_t more = to.held - std::min(from.held, to.held);
    const size_t expected = address.expected - Expected(from) + Expected(to);
    // Large requests and handshakes leave the room kept for small requests to them. But a request over TLS needs its
    // handshake first, so that of an address that holds hardly anything may use that room too: however many stalled
    // handshakes fill the rest, a newcomer still gets in.
    const bool small = to.small || (to.what == Room::For::HANDSHAKE && expected <= LIGHT_ADDRESS);
    const size_t budget = small ? limits.bytes : limits.bytes - limits.bytesForSmall;
    const size_t free = budget - std::min(budget, totalBytes);
    // Nor more than would be left free: however many addresses fill the budget, they leave room for the next.
    if (expected > limits.bytesPerAddress) return Refusal::OVER_SHARE;
    if (more > free || expected > free - more) return Refusal::OVER_BUDGET;
    return Refusal::NONE;
}

bool Quotas::Change(Share& share, const Room& to) {
    const std::lock_guard lock(mutex);
    // All that it held was given back when it gave way, and its connection is closing.
    if (share.yielded) return to.held == 0 && to.expected == 0;
    const auto named = addresses.find(share.address);
    Address& address = named->second;
    const Room& from = share.room;
    if (const Refusal refusal = Fits(address, from, to);
        refusal != Refusal::NONE && !MakeRoom(share, address, to, refusal)) {
        ++(refusal == Refusal::OVER_SHARE ? refusals.overShare : refusals.overBudget);
        ++(to.what == Room::For::REQUEST ? refusals.requests
           : to.what == Room::For::REPLY ? refusals.replies
                                         : refusals.handshakes);
        return false;
    }
    // Most reads change neither what a connection holds nor whether its request is under way.
    const bool relist = to.held != from.held || to.begun.has_value() != from.begun.has_value();
    if (relist) Unlist(share, named->first, address);
    address.bytes = address.bytes - from.held + to.held;
    address.expected = address.expected - Expected(from) + Expected(to);
    totalBytes = totalBytes - from.held + to.held;
    released += from.held - std::min(from.held, to.held);
    share.room = to;
    if (relist) List(share, named->first, address);
    return true;
}

bool Quotas::MakeRoom(Share& asking, Address& address, const Room& to, Refusal refusal) {
    // Only for small requests, which nearly all are, and their replies; and only a few for each, however little those
    // that give way hold.
    constexpr size_t MOST_GIVING_WAY = 8;
    if (!to.small) return false;
    std::vector<std::pair<Share*, Room>> giving;
    while (refusal != Refusal::NONE && giving.size() < MOST_GIVING_WAY) {
        Share* next = GivingWay(asking, address, to, refusal);
        if (!next) break;
        giving.emplace_back(next, next->room);
        Release(*next);
        refusal = Fits(address, asking.room, to);
    }
    // None gives way for nothing.
    if (refusal != Refusal::NONE) {
        for (auto given = giving.rbegin(); given != giving.rend(); ++given) Restore(*given->first, given->second);
        return false;
    }
    for (const auto& [share, room] : giving) {
        released += room.held;
        ++refusals.requestsGaveWay;
        if (share->giveWay) share->giveWay();
    }
    return true;
}

Quotas::Share* Quotas::GivingWay(const Share& asking, const Address& address, const Room& to, Refusal refusal) const {
    const Clock::time_point now = Clock::now();
    // Past its address's share, only a kept connection's next request takes the place of another of its own address.
    if (refusal == Refusal::OVER_SHARE) return to.kept ? Slowest(address, asking, now) : nullptr;
    // Past the budget, one of the address that holds the most gives way: to any kept connection, or to a newcomer of
    // an address that holds little, and less than that one.
    for (const auto& [bytes, name] : heaviest) {
        if (!to.kept && (address.bytes > LIGHT_ADDRESS || address.bytes >= bytes)) return nullptr;
        if (Share* slowest = Slowest(addresses.find(*name)->second, asking, now)) return slowest;
    }
    return nullptr;
}

Quotas::Share* Quotas::Slowest(const Address& address, const Share& asking, Clock::time_point now) const {
    Share* slowest = nullptr;
    double slowestRate = 0;
    for (Share* share : address.underWay) {
        if (share == &asking || share->room.held == 0) continue;
        // Bytes a millisecond since its first; a request that has only just begun is not yet slow.
        const auto since = std::max<Clock::duration>(now - *share->room.begun, std::chrono::milliseconds(1));
        const double rate = double(share->room.arrived) / std::chrono::duration<double, std::milli>(since).count();
        if (!slowest || rate < slowestRate) {
            slowest = share;
            slowestRate = rate;
        }
    }
    return slowest;
}

void Quotas::Release(Share& share) {
    const auto named = addresses.find(share.address);
    Address& address = named->second;
    Unlist(share, named->first, address);
    address.bytes -= share.room.held;
    address.expected -= Expected(share.room);
    totalBytes -= share.room.held;
    share.room = {};
    share.yielded = true;
    List(share, named->first, address);
}

void Quotas::Restore(Share& share, const Room& room) {
    const auto named = addresses.find(share.address);
    Address& address = named->second;
    Unlist(share, named->first, address);
    address.bytes += room.held;
    address.expected += Expected(room);
    totalBytes += room.held;
    share.room = room;
    share.yielded = false;
    List(share, named->first, address);
}

void Quotas::Unlist(Share& share, const std::string& named, Address& address) {
    if (!address.underWay.empty()) heaviest.erase({address.bytes, &named});
    if (share.listed) std::erase(address.underWay, &share);
    share.listed = false;
}

void Quotas::List(Share& share, const std::string& named, Address& address) {
    share.listed = share.room.begun.has_value() && !share.yielded;
    if (share.listed) address.underWay.push_back(&share);
    if (!address.underWay.empty()) heaviest.emplace(address.bytes, &named);
}

void Quotas::Leave(Share& share) {
    const std::lock_guard lock(mutex);
    const auto found = addresses.find(share.address);
    Address& address = found->second;
    Unlist(share, found->first, address);
    address.bytes -= share.room.held;
    address.expected -= Expected(share.room);
    totalBytes -= share.room.held;
    released += share.room.held;
    share.room = {};
    const size_t before = address.connections - address.leaving;
    --totalConnections;
    --address.connections;
    if (address.places.erase(share.standing) == 0) {
        --address.leaving;
        --totalLeaving;
    }
    Regroup(*found, before);
    if (address.connections == 0)
        addresses.erase(found);
    else
        List(share, found->first, address);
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
    if (counted.connectionsGaveWay > 0)
        lines.push_back("Connections that gave way at " + std::to_string(limits.connections) +
                        " open in all to newcomers from addresses that held less than their share: " +
                        std::to_string(counted.connectionsGaveWay) + ", each of the address that held the most");
    if (const size_t room = counted.overShare + counted.overBudget; room > 0)
        lines.push_back(
            "Requests, replies and handshakes refused for want of memory: " + std::to_string(counted.requests) + ", " +
            std::to_string(counted.replies) + " and " + std::to_string(counted.handshakes) + "; " +
            std::to_string(counted.overShare) + " past their address's " + SizeText(limits.bytesPerAddress) + " and " +
            std::to_string(counted.overBudget) + " past what the " + SizeText(limits.bytes) + " for all had left");
    if (counted.requestsGaveWay > 0)
        lines.push_back(
            "Requests under way that gave way for memory to small ones of addresses holding less or of "
            "kept connections, and were closed: " +
            std::to_string(counted.requestsGaveWay));
    if (!lines.empty()) {
        refusals = {};
        lastReport = now;
    }
    return lines;
}

} // namespace Backend::Front
