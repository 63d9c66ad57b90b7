/*
 * Describes the items for loading and finds them by id or by hash with a linear search. The
 * pointers handed out lead into `items`, so they hold only until that vector changes.
 */
#include "framework/services/achievements/AchieveItems.h"

#include <algorithm>

#include "framework/services/achievements/AchieveUtil.h"
#include "platform/assets/Fields.h"

namespace Tavrin::Achievement {

AchieveItem::AchieveItem(int id, std::string category, std::string action, std::string name)
    : id(id), category(std::move(category)), action(std::move(action)), name(std::move(name)) {}

void AchieveItem::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, id, type, category, action, name);
}

int AchieveItem::hash() const {
    return AchieveUtil::MakeAchieveItemHash(category, action, name);
}

void AchieveItems::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, items);
}

const AchieveItem* AchieveItems::Get(int itemId) const {
    const auto found = std::ranges::find(items, itemId, &AchieveItem::id);
    return found != items.end() ? &*found : nullptr;
}

// The hash is not stored but computed from the texts of each item passed on the way, so a search
// costs more than one by id.
const AchieveItem* AchieveItems::GetByHash(int hash) const {
    const auto found = std::ranges::find(items, hash, &AchieveItem::hash);
    return found != items.end() ? &*found : nullptr;
}

} // namespace Tavrin::Achievement
