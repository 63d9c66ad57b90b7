#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"

namespace Tavrin {

enum class RatePromptType { None, Once, ConditionPassed };
/// Whether the player is asked once, or again and again until they have rated.
enum class RatePromptRepeatType { Once, Rated };
enum class RateCondition { LaunchTime, Count, Time };

struct RatePromptRule {
    RateCondition condition = RateCondition::LaunchTime;
    /// Seconds, or for `Count` a number of checks.
    int amount = 0;
};

/// Decides when to ask the player for a review. Its books are kept in the preferences and start afresh with each
/// version.
class RateControl : public SingletonMB<RateControl> {
public:
    /// Offers "ShowPrompt" as an action, with an app id as its argument when another app is meant, and "Init" with a
    /// version.
    void Describe(Engine::Fields& fields) override;

    static constexpr const char* LAST_VERSION = "_RATE_LAST_VERSION";
    static constexpr const char* FIRST_LAUNCH_TIME = "_RATE_FIRST_LAUNCH_TIME";
    static constexpr const char* CHECK_COUNT = "_RATE_CHECK_COUNT";
    static constexpr const char* ASKED = "_RATE_ASKED";
    static constexpr const char* LAST_ASKED_TIME = "_RATE_LAST_ASKED_TIME";
    static constexpr const char* RATED = "_RATE_RATED";

    void Init(int version);
    /// Every `Count` rule counts this call, whether or not the rules before it passed.
    bool ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                      const std::vector<RatePromptRule>& rules);
    /// Opens the store's review page of that app, or of this one.
    void ShowPrompt(const std::string& appId = {});

    /// In seconds; 0 when there was no such moment.
    int timeSinceFirstLaunch() const;
    int timeSinceLastAsked() const;
    bool asked() const;
    bool rated() const;
};

} // namespace Tavrin
