/*
 * Describes the lists of words for loading and answers whether a category, action or name is among
 * them. Each check compares the whole text exactly, so case matters, and an empty list answers
 * false.
 */
#include "framework/services/achievements/AchievePropertyKeys.h"

#include <algorithm>

#include "platform/assets/Fields.h"

namespace Tavrin::Achievement {

void AchievePropertyKeys::CategoryKey::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, type, category);
}

void AchievePropertyKeys::ActionKey::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, categories, action);
}

void AchievePropertyKeys::NameKey::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, name, desc);
}

void AchievePropertyKeys::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, categories, actions, names);
}

bool AchievePropertyKeys::IsExistsCategory(const std::string& category) const {
    return std::ranges::count(categories, category, &CategoryKey::category) > 0;
}

// Looks at the action word alone; the categories listed beside it play no part in the answer.
bool AchievePropertyKeys::IsExistsAction(const std::string& action) const {
    return std::ranges::count(actions, action, &ActionKey::action) > 0;
}

bool AchievePropertyKeys::IsExistsName(const std::string& name) const {
    return std::ranges::count(names, name, &NameKey::name) > 0;
}

} // namespace Tavrin::Achievement
