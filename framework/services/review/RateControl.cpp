#include "framework/services/review/RateControl.h"

#include "framework/core/time/TimeUtil.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "platform/assets/Fields.h"

namespace Tavrin {
namespace {

using EncryptedPlayerPrefs::GetInt;
using EncryptedPlayerPrefs::SetInt;

int SecondsSinceStored(const char* key) {
    const int then = GetInt(key, 0);
    return then == 0 ? 0 : TimeUtil::GetTimeStamp() - then;
}

} // namespace

void RateControl::Init(int version) {
    if (version == GetInt(LAST_VERSION, 0) && GetInt(FIRST_LAUNCH_TIME, 0) != 0) return;
    SetInt(LAST_VERSION, version);
    SetInt(FIRST_LAUNCH_TIME, TimeUtil::GetTimeStamp());
    for (const char* key : {CHECK_COUNT, ASKED, LAST_ASKED_TIME, RATED}) SetInt(key, 0);
}

bool RateControl::ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                               const std::vector<RatePromptRule>& rules) {
    const bool repeats = repeatType == RatePromptRepeatType::Rated;
    if (promptType == RatePromptType::None) return false;
    if (promptType == RatePromptType::Once) return repeats ? !rated() : !asked();
    if (rated() || (!repeats && asked())) return false;

    bool due = true;
    for (const auto [condition, amount] : rules) {
        switch (condition) {
            case RateCondition::LaunchTime: due &= timeSinceFirstLaunch() >= amount; break;
            case RateCondition::Count:
                due &= SetInt(CHECK_COUNT, GetInt(CHECK_COUNT, 0) + 1) >= amount;
                if (due && repeats) SetInt(CHECK_COUNT, 0);
                break;
            case RateCondition::Time:
                due &= timeSinceLastAsked() >= amount;
                if (due && repeats) SetInt(LAST_ASKED_TIME, TimeUtil::GetTimeStamp());
                break;
        }
    }
    return due;
}

void RateControl::Describe(Engine::Fields& fields) {
    fields.AddAction("ShowPrompt",
                     Engine::Fields::NamedAction(this, [this](const std::string& appId) { ShowPrompt(appId); }));
    fields.AddAction("Init", this, &RateControl::Init);
}

void RateControl::ShowPrompt(const std::string& appId) {
    DeviceUtil::OpenMarketForReview(appId);
}

int RateControl::timeSinceFirstLaunch() const {
    return SecondsSinceStored(FIRST_LAUNCH_TIME);
}

int RateControl::timeSinceLastAsked() const {
    return SecondsSinceStored(LAST_ASKED_TIME);
}

bool RateControl::asked() const {
    return GetInt(ASKED, 0) == 1;
}

bool RateControl::rated() const {
    return GetInt(RATED, 0) == 1;
}

} // namespace Tavrin
