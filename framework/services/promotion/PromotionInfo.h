#pragma once

#include <string>

#include "platform/base/Json.h"

namespace Tavrin {

enum class PromotionReward { None, Click, Install };

/// One promoted app. An address is empty unless it is http or https; `appLink` may also lead to a store.
struct PromotionInfo {
    PromotionInfo() = default;
    explicit PromotionInfo(const Engine::Json& json) { Update(json); }

    /// Reads an entry of the feed. Throws for a null value, or a weight or reward that is not an integer.
    void Update(const Engine::Json& json);

    std::string appBundleId;
    std::string appId;
    std::string appScheme;
    /// At least 1.
    int weight = 1;
    std::string appName;
    std::string appDesc;
    std::string appLink;
    std::string imgThumb;
    std::string imgBanner;
    std::string imgPopup;
    std::string vidClip;
    PromotionReward reward = PromotionReward::None;
    std::string extra;
};

} // namespace Tavrin
