/*
 * Decides which achievements are unlocked by comparing live counters with targets. An
 * `AchieveProperty` finds its counter through its item's hash, an `AchieveSetting` joins its
 * properties, and `AchieveSettings` filters the whole list. No unlocked state is stored, so an
 * achievement can lock again when a counter changes.
 */
#include "framework/services/achievements/AchieveSettings.h"

#include <algorithm>

#include "framework/services/achievements/AchieveItems.h"
#include "framework/services/achievements/AchieveStore.h"
#include "platform/assets/Fields.h"

namespace Tavrin::Achievement {
namespace {

template <class Test>
std::vector<int> AchievementIds(const std::vector<AchieveSetting>& settings, Test wanted) {
    std::vector<int> ids;
    for (const AchieveSetting& setting : settings)
        if (wanted(setting)) ids.push_back(setting.id);
    return ids;
}

} // namespace

void AchieveProperty::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, itemId, condition, target);
}

// 0 stands for "not found yet", so an unknown item is looked up again at each call. Once a hash is
// cached, a later change of `itemId` or of the item's texts has no effect on it.
int AchieveProperty::hash() const {
    if (cachedHash == 0)
        if (const AchieveItem* item = AchieveItems::instance().Get(itemId)) cachedHash = item->hash();
    return cachedHash;
}

int AchieveProperty::current() const {
    return AchieveStore::Get(hash());
}

bool AchieveProperty::isActive() const {
    switch (condition) {
        case AchieveCondition::Greater: return current() > target;
        case AchieveCondition::GreaterOrEquals: return current() >= target;
        case AchieveCondition::Less: return current() < target;
        case AchieveCondition::LessOrEquals: return current() <= target;
        case AchieveCondition::Equals: return current() == target;
    }
    // Reached only by a value outside the enum, which then counts as not met.
    return false;
}

void AchieveSetting::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, id, relatedProperties, rewardId, description);
}

// Without any properties this is true, as `all_of` is for an empty range.
bool AchieveSetting::isUnlocked() const {
    return std::ranges::all_of(relatedProperties, &AchieveProperty::isActive);
}

int AchieveSetting::current() const {
    // Summed in 64 bits and capped, so that large counters do not overflow: two of 2000000000 add
    // up to 4000000000 and give 2147483647.
    int64_t sum = 0;
    for (const AchieveProperty& property : relatedProperties) sum += property.current();
    return int(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

int AchieveSetting::total() const {
    int sum = 0;
    for (const AchieveProperty& property : relatedProperties) sum += property.target;
    return sum;
}

void AchieveSettings::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, items);
}

std::vector<int> AchieveSettings::ids() const {
    return AchievementIds(items, [](const AchieveSetting&) { return true; });
}

std::vector<int> AchieveSettings::GetUnlockedAchieveIds() const {
    return AchievementIds(items, [](const AchieveSetting& setting) { return setting.isUnlocked(); });
}

std::vector<int> AchieveSettings::GetLockedAchieveIds() const {
    return AchievementIds(items, [](const AchieveSetting& setting) { return !setting.isUnlocked(); });
}

const AchieveSetting* AchieveSettings::operator[](int id) const {
    const auto found = std::ranges::find(items, id, &AchieveSetting::id);
    return found != items.end() ? &*found : nullptr;
}

} // namespace Tavrin::Achievement
