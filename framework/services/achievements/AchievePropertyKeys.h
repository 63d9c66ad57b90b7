/*
 * Holds three separate word lists, for categories, actions and names, with a check for each. The
 * checks are independent: that a category and an action both exist says nothing about whether an
 * item combines them.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/services/achievements/AchieveItems.h"

namespace Tavrin::Achievement {

/// The words from which authors may build `AchieveItems`.
class AchievePropertyKeys : public SingletonSO<AchievePropertyKeys> {
public:
    struct CategoryKey {
        void Describe(Engine::Fields& fields);

        AchievePropertyType type = AchievePropertyType::Count;
        std::string category;
    };
    // An action word together with a list of categories, which is carried as data.
    struct ActionKey {
        void Describe(Engine::Fields& fields);

        std::vector<std::string> categories;
        std::string action;
    };
    struct NameKey {
        void Describe(Engine::Fields& fields);

        std::string name;
        std::string desc;
    };

    void Describe(Engine::Fields& fields) override;

    bool IsExistsCategory(const std::string& category) const;
    bool IsExistsAction(const std::string& action) const;
    bool IsExistsName(const std::string& name) const;

    std::vector<CategoryKey> categories;
    std::vector<ActionKey> actions;
    std::vector<NameKey> names;
};

} // namespace Tavrin::Achievement
