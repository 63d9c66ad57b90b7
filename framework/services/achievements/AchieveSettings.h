#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/base/Enum.h"

namespace Tavrin::Achievement {

enum class AchieveCondition { Greater, GreaterOrEquals, Less, LessOrEquals, Equals };
ENGINE_ENUM(AchieveCondition, Greater, GreaterOrEquals, Less, LessOrEquals, Equals)

/// One condition of an achievement: an item's counter compared with a target.
struct AchieveProperty {
    void Describe(Engine::Fields& fields);

    /// 0 for an unknown item.
    int hash() const;
    int current() const;
    bool isActive() const;

    int itemId = 0;
    AchieveCondition condition = AchieveCondition::Greater;
    int target = 0;
    mutable int cachedHash = 0;
};

/// One achievement, unlocked while all of its conditions hold.
struct AchieveSetting {
    void Describe(Engine::Fields& fields);

    bool isUnlocked() const;
    /// The sums of the conditions' counters and of their targets.
    int current() const;
    int total() const;
    float progress() const { return float(current()) / float(total()); }

    int id = 0;
    std::vector<AchieveProperty> relatedProperties;
    int rewardId = 0;
    std::string description;
};

/// The achievements that exist. Lists of ids keep the authored order.
class AchieveSettings : public SingletonSO<AchieveSettings> {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<int> ids() const;
    std::vector<int> GetUnlockedAchieveIds() const;
    std::vector<int> GetLockedAchieveIds() const;
    /// Null for an unknown id.
    const AchieveSetting* operator[](int id) const;

    std::vector<AchieveSetting> items;
};

} // namespace Tavrin::Achievement
