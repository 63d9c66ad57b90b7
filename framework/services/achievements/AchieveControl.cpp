/*
 * Turns a query, given as texts or as an item id, into the hashes of the counters it reaches, then
 * reads or changes those counters in `AchieveStore`. `Match` and `HashesOfItem` find the hashes,
 * `FirstCounter` reads and `Change` writes. Unlocks are found by comparison: `unlockedAchieveIds`
 * remembers which achievements held at the last check, and the next check evaluates
 * `AchieveSettings` again and reports the difference. `Init` has to run before the first change,
 * since loading replaces the counters in memory.
 */
#include "framework/services/achievements/AchieveControl.h"

#include <algorithm>

#include "framework/services/achievements/AchieveItems.h"
#include "framework/services/achievements/AchieveSettings.h"
#include "framework/services/achievements/AchieveStore.h"
#include "framework/services/achievements/AchieveUtil.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"

namespace Tavrin::Achievement {
namespace {

using AchieveUtil::MakeAchieveItemHash;

bool IsListed(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

/// Empty for an unknown item.
std::vector<int> HashesOfItem(int itemId) {
    const AchieveItem* item = AchieveItems::instance().Get(itemId);
    return item ? std::vector{item->hash()} : std::vector<int>{};
}

// The list runs from the most exact hash to the broadest, so its front is the one to read. A
// fitting item whose counter was never set gives 0, which sets it apart from the -1 for no item.
int FirstCounter(const std::vector<int>& hashes) {
    return hashes.empty() ? -1 : AchieveStore::Get(hashes.front());
}

} // namespace

void AchieveControl::Describe(Engine::Fields& fields) {
    fields.AddAction("Init", {this, &AchieveControl::Init});
    fields.AddAction("Flush", {this, &AchieveControl::Flush});
    fields.AddAction("Clear", {this, &AchieveControl::Clear});
}

// The counters must be loaded before the snapshot is taken. Otherwise the conditions would be
// tested on the counters from before the load, and the first check could report long-held
// achievements as new.
void AchieveControl::Init() {
    AchieveStore::Init();
    unlockedAchieveIds = AchieveSettings::instance().GetUnlockedAchieveIds();
}

void AchieveControl::Flush() {
    AchieveStore::Flush();
}

// Leaves `unlockedAchieveIds` and the saved text as they are. The saved text follows at the next
// `Flush`, the snapshot at the next check.
void AchieveControl::Clear() {
    AchieveStore::Clear();
}

int AchieveControl::Get(const std::string& category, const std::string& action, const std::string& name,
                        bool matchAll) {
    return FirstCounter(Match("Get", category, action, name, matchAll));
}

int AchieveControl::Get(int itemId) const {
    return FirstCounter(HashesOfItem(itemId));
}

// Goes straight to the store without asking `AchieveItems`, so an unknown hash gives 0 here and
// not -1.
int AchieveControl::GetByHash(int hash) const {
    return AchieveStore::Get(hash);
}

// Writes the same progress to each counter that fits. With items for "fight" and for "fight" with
// "win", setting "fight", "win" to 5 puts both at 5, unless `matchAll` limits it to the exact one.
AchieveControl::Unlocks AchieveControl::Set(const std::string& category, const std::string& action,
                                            const std::string& name, bool matchAll, int progress, bool checkUnlock) {
    return Change(Match("Set", category, action, name, matchAll), AchieveStore::Set, progress, checkUnlock);
}

AchieveControl::Unlocks AchieveControl::Set(int itemId, int progress, bool checkUnlock) {
    return Change(HashesOfItem(itemId), AchieveStore::Set, progress, checkUnlock);
}

AchieveControl::Unlocks AchieveControl::Incr(const std::string& category, const std::string& action,
                                             const std::string& name, bool matchAll, int amount, bool checkUnlock) {
    return Change(Match("Incr", category, action, name, matchAll), AchieveStore::Incr, amount, checkUnlock);
}

// Raises this item's counter alone; broader items of the same category stay as they are, unlike
// with the form that takes texts.
AchieveControl::Unlocks AchieveControl::Incr(int itemId, int amount, bool checkUnlock) {
    return Change(HashesOfItem(itemId), AchieveStore::Incr, amount, checkUnlock);
}

// Swaps in the present list and reports what the old one lacked, each id once. With 1 and 2 before
// and 2 and 3 now, the answer is 3. As 1 has left the snapshot, it is reported again if its
// conditions hold once more.
std::vector<int> AchieveControl::GetNewUnlockedAchieveIds() {
    const auto before = std::exchange(unlockedAchieveIds, AchieveSettings::instance().GetUnlockedAchieveIds());
    std::vector<int> fresh;
    for (int id : unlockedAchieveIds)
        if (!IsListed(before, id) && !IsListed(fresh, id)) fresh.push_back(id);
    Flush();
    return fresh;
}

int AchieveControl::GetReward(int id) const {
    const AchieveSetting* setting = AchieveSettings::instance()[id];
    return setting ? setting->rewardId : 0;
}

const std::vector<int>& AchieveControl::GetAvailableHashes(const std::string& category, const std::string& action,
                                                           const std::string& name) {
    const int exact = MakeAchieveItemHash(category, action, name);
    // The exact hash is the key of the cache, and an empty result is kept too, so items added
    // after the first query for a key are not noticed. The returned reference survives later
    // insertions, because a `std::map` does not move its entries.
    const auto [entry, isNew] = availableHasheLookup.try_emplace(exact);
    std::vector<int>& hashes = entry->second;
    if (!isNew) return hashes;
    // The order matters, since `Get` reads the first. Empty texts make some of these hashes equal:
    // for "fight", "win" and no name, the four shrink to two, the action's and the category's, and
    // `IsListed` keeps a counter from being changed twice.
    for (int hash : {exact, MakeAchieveItemHash(category, action), MakeAchieveItemHash(category, {}, name),
                     MakeAchieveItemHash(category)})
        if (!IsListed(hashes, hash) && AchieveItems::instance().IsExistsHash(hash)) hashes.push_back(hash);
    return hashes;
}

std::vector<int> AchieveControl::Match(const char* operation, const std::string& category, const std::string& action,
                                       const std::string& name, bool matchAll) {
    if (!matchAll) return GetAvailableHashes(category, action, name);
    const int exact = MakeAchieveItemHash(category, action, name);
    if (AchieveItems::instance().IsExistsHash(exact)) return {exact};
    Engine::Log::Error(Engine::Format(
        "[TAVRIN::AchieveControl] {0}:: hashes.Count={1} , category={2} , action={3} , name={4} , matchAll={5}",
        operation, 0, category, action, name, matchAll));
    return {};
}

AchieveControl::Unlocks AchieveControl::Change(const std::vector<int>& hashes, int (*change)(int, int), int value,
                                               bool checkUnlock) {
    // Each check moves the snapshot on, so it adds what the latest step unlocked, and it also
    // saves the counters. A check that found nothing yields an empty list, while no check yields
    // no list.
    std::vector<int> unlocked;
    for (int hash : hashes) {
        change(hash, value);
        if (checkUnlock) std::ranges::copy(GetNewUnlockedAchieveIds(), std::back_inserter(unlocked));
    }
    return checkUnlock ? Unlocks(unlocked) : std::nullopt;
}

} // namespace Tavrin::Achievement
