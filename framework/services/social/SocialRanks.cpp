/*
 * Keeps a process-wide cache of leaderboard answers by board id and sends misses through a queue
 * with one request in flight. Fetch queues a miss, StartFetch sends the front entry, and
 * OnPageLoaded removes it, caches the answer, tells the caller and starts the next.
 */
#include "framework/services/social/SocialRanks.h"

#include <algorithm>
#include <deque>

namespace Tavrin::SocialRanks {
namespace {

using Ranks = std::optional<SocialControl::UserRanks>;
using OnFetched = SocialControl::Loaded<SocialControl::UserRanks>;

struct LeaderboardInfo {
    std::string id;
    int from;
    int count;
    OnFetched onFetched;
};

std::map<std::string, Ranks> data;
/// The first stays in it until it is answered.
std::deque<LeaderboardInfo> queue;
bool isRunning = false;

void OnPageLoaded(const Ranks& ranks) {
    const LeaderboardInfo page = queue.front();
    queue.pop_front();
    data[page.id] = ranks;
    // The callback runs while isRunning is still set, so a Fetch made inside it only joins the
    // queue. StartFetch below then sends it.
    Engine::Log::Guard([&] { page.onFetched(ranks); });
    isRunning = false;
    StartFetch();
}

} // namespace

void Fetch(const std::string& id, int from, int count, OnFetched onFetched) {
    if (const auto known = data.find(id); known != data.end()) return onFetched(known->second);
    if (!SocialControl::instance().canUse() || id.empty()) return onFetched(std::nullopt);
    if (std::ranges::count(queue, id, &LeaderboardInfo::id) == 0) queue.push_back({id, from, count, onFetched});
    StartFetch();
}

void StartFetch() {
    if (isRunning || queue.empty()) return;
    isRunning = true;
    const LeaderboardInfo page = queue.front();
    SocialControl::instance().LoadScores(page.id, page.from, page.count, &OnPageLoaded);
}

} // namespace Tavrin::SocialRanks
