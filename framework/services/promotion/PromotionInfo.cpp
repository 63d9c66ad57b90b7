#include "framework/services/promotion/PromotionInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/storage/convert/JsonObjectExtensions.h"
#include "platform/io/Url.h"

namespace Tavrin {
namespace {

/// A feed must not make the game read a local file or start a program.
std::string KeepSafeAddress(const std::string& address, bool storeAllowed = false) {
    const auto url = Engine::Url::Parse(address);
    const bool isStore = url && (url->scheme == "market" || url->scheme == "itms-apps");
    return url && (url->isWeb() || (storeAllowed && isStore)) ? address : "";
}

} // namespace

void PromotionInfo::Update(const Engine::Json& json) {
    if (!json.is_object()) throw JsonError("A promoted app must be an object");
    const auto text = [&](const char* key) { return JsonObjectExtensions::GetString(json, key, ""); };
    const auto number = [&](const char* key) { return JsonObjectExtensions::GetInt(json, key, 0); };
    appBundleId = text("a");
    appId = text("i");
    appScheme = text("s");
    weight = std::max(number("w"), 1);
    appName = text("n");
    appDesc = text("d");
    appLink = KeepSafeAddress(text("l"), /*storeAllowed=*/true);
    imgThumb = KeepSafeAddress(text("t"));
    imgBanner = KeepSafeAddress(text("b"));
    imgPopup = KeepSafeAddress(text("p"));
    vidClip = KeepSafeAddress(text("c"));
    reward = PromotionReward(number("r"));
    extra = text("e");
}

} // namespace Tavrin
