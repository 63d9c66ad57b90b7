#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/base/Enum.h"

namespace Tavrin::Achievement {

enum class AchievePropertyType { Count, Flag };
ENGINE_ENUM(AchievePropertyType, Count, Flag)

/// One progress counter. What identifies it in stored data is `hash`, which follows from its three texts.
struct AchieveItem {
    AchieveItem() = default;
    AchieveItem(int id, std::string category, std::string action = {}, std::string name = {});
    void Describe(Engine::Fields& fields);

    bool hasAction() const { return !action.empty(); }
    bool hasName() const { return !name.empty(); }
    int hash() const;

    int id = 0;
    AchievePropertyType type = AchievePropertyType::Count;
    std::string category;
    std::string action;
    std::string name;
};

/// The counters that exist. A look-up takes the first item that fits, and answers null without one.
class AchieveItems : public SingletonSO<AchieveItems> {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsExists(int itemId) const { return Get(itemId); }
    bool IsExistsHash(int hash) const { return GetByHash(hash); }
    const AchieveItem* Get(int itemId) const;
    const AchieveItem* operator[](int itemId) const { return Get(itemId); }
    const AchieveItem* GetByHash(int hash) const;

    std::vector<AchieveItem> items;
};

} // namespace Tavrin::Achievement
