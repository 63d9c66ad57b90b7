#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"

namespace Tavrin::Achievement {

/// The player's progress counters, and the achievements that they unlock.
///
/// A query names a category, an action and a name; the last two may be empty. It reaches the counters of those
/// `AchieveItems` that fit it, from the most exact to the bare category, or with `matchAll` only the exact one.
/// Changes stay in memory until `Flush` or a check for new unlocks.
class AchieveControl : public SingletonMB<AchieveControl> {
public:
    /// The achievements that a change unlocked; none unless `checkUnlock` asked for them.
    using Unlocks = std::optional<std::vector<int>>;

    /// Offers "Init", "Flush" and "Clear" as actions.
    void Describe(Engine::Fields& fields) override;

    void Init();
    void Flush();
    void Clear();

    /// The most exact counter, or -1 when no item fits.
    int Get(const std::string& category, const std::string& action, const std::string& name, bool matchAll = false);
    /// -1 for an unknown item.
    int Get(int itemId) const;
    int GetByHash(int hash) const;

    Unlocks Set(const std::string& category, const std::string& action, const std::string& name, bool matchAll = false,
                int progress = 0, bool checkUnlock = false);
    Unlocks Set(int itemId, int progress = 0, bool checkUnlock = false);
    Unlocks Incr(const std::string& category, const std::string& action, const std::string& name, bool matchAll = false,
                 int amount = 0, bool checkUnlock = false);
    Unlocks Incr(int itemId, int amount = 0, bool checkUnlock = false);

    /// Those unlocked since the last check, or since `Init`. Also saves the counters.
    std::vector<int> GetNewUnlockedAchieveIds();
    /// 0 for an unknown achievement.
    int GetReward(int id) const;
    const std::vector<int>& GetAvailableHashes(const std::string& category, const std::string& action,
                                               const std::string& name);

private:
    std::vector<int> Match(const char* operation, const std::string& category, const std::string& action,
                           const std::string& name, bool matchAll);
    Unlocks Change(const std::vector<int>& hashes, int (*change)(int hash, int value), int value, bool checkUnlock);

    std::vector<int> unlockedAchieveIds;
    std::map<int, std::vector<int>> availableHasheLookup;
};

} // namespace Tavrin::Achievement
