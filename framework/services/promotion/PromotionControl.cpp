#include "framework/services/promotion/PromotionControl.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>

#include "framework/core/collections/ListExtension.h"
#include "framework/core/math/MathUtil.h"
#include "framework/services/http/RequestUtil.h"
#include "framework/storage/convert/JsonObjectExtensions.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/device/StreamingAssetUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"

namespace Tavrin::PromotionControl {
namespace {

/// Empty unless the last read gave entries.
std::vector<PromotionInfo> infos;
bool gotText = false;

std::string MarkKey(const std::string& appId) {
    return "_XP_" + appId;
}

/// One bad entry spoils the whole feed.
std::vector<PromotionInfo> ParseFeed(const std::string& text) try {
    const Engine::Json feed = Engine::Json::parse(text);
    if (!feed.is_object()) return {};
    std::vector<PromotionInfo> apps;
    for (const Engine::Json& entry : JsonObjectExtensions::GetDictionaryList(feed, "p")) apps.emplace_back(entry);
    std::erase_if(apps, [](const PromotionInfo& app) { return app.appBundleId == DeviceUtil::GetApplicationID(); });
    return apps;
} catch (const std::exception&) {
    return {};
}

template <class Test>
Infos SelectApps(Test wanted) {
    if (!hasData()) return std::nullopt;
    std::vector<PromotionInfo> apps;
    std::ranges::copy_if(infos, std::back_inserter(apps), wanted);
    return apps;
}

const PromotionInfo& DrawByWeight() {
    // Weights whose sum would overflow are scaled down together.
    constexpr int64_t LARGEST_SUM = std::numeric_limits<int>::max() / 2;
    int64_t sum = 0;
    for (const PromotionInfo& app : infos) sum += app.weight;
    const int64_t divisor = sum / LARGEST_SUM + 1;

    std::vector<int> weights;
    for (const PromotionInfo& app : infos) weights.push_back(std::max(1, int(app.weight / divisor)));
    return infos.at(MathUtil::RandomChoice(weights, std::reduce(weights.begin(), weights.end())));
}

} // namespace

bool hasData() {
    return !infos.empty();
}

bool isReady() {
    return gotText;
}

void CheckData(const std::string& url, Callback callback) {
    if (url.empty()) return callback(false);
    if (hasData()) return callback(true);

    const std::string oldCache = EncryptedPlayerPrefs::GetString(PROMOTION_CACHE, "");
    const std::string newCache = RequestUtil::GetCacheFilepath(url);
    FetchData(url, newCache, [=](bool success) {
        if (success) {
            if (!oldCache.empty() && oldCache != newCache) StreamingAssetUtil::RemoveFile(oldCache);
            EncryptedPlayerPrefs::SetString(PROMOTION_URL, url);
            EncryptedPlayerPrefs::SetString(PROMOTION_CACHE, newCache);
        }
        callback(success);
    });
}

void FetchData(const std::string& url, const std::string& cacheFilepath, Callback callback) {
    RequestUtil::Text(url, cacheFilepath, [callback](const std::optional<std::string>& text) {
        gotText = text && !text->empty();
        infos = ParseFeed(text.value_or(""));
        callback(hasData());
    });
}

void FetchData(const std::string& url, Callback callback) {
    FetchData(url, "", std::move(callback));
}

std::optional<PromotionInfo> Get(bool notInstalled) {
    if (!hasData()) return std::nullopt;
    if (infos.size() == 1) return infos.front();
    if (!notInstalled) return DrawByWeight();

    const std::vector<PromotionInfo> candidates = *GetNotInstalled();
    if (candidates.empty()) return std::nullopt;
    return candidates.size() == 1 ? candidates.front() : ListExtension::Choice(candidates);
}

std::optional<PromotionInfo> Get(const std::string& appId) {
    const auto found = std::ranges::find(infos, appId, &PromotionInfo::appId);
    return found != infos.end() ? std::optional(*found) : std::nullopt;
}

Infos GetNotInstalled() {
    return SelectApps([](const PromotionInfo& app) { return !IsInstalled(app); });
}

Infos GetAll(PromotionReward type) {
    return SelectApps([type](const PromotionInfo& app) { return app.reward == type; });
}

Infos GetAll(bool /*hasExtra*/) {
    return SelectApps([](const PromotionInfo& app) { return !app.extra.empty(); });
}

Infos GetAll(PromotionReward type, bool /*hasExtra*/) {
    return SelectApps([type](const PromotionInfo& app) { return app.reward == type && !app.extra.empty(); });
}

bool IsInstalled(const PromotionInfo& info) {
    return DeviceUtil::IsInstalled(info.appId);
}

bool IsMarked(const std::string& appId) {
    return EncryptedPlayerPrefs::GetInt(MarkKey(appId), 0) == 1;
}

void MarkApp(const std::string& appId) {
    EncryptedPlayerPrefs::SetInt(MarkKey(appId), 1);
}

} // namespace Tavrin::PromotionControl
