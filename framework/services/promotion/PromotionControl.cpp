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

std::vector<PromotionInfo> apps;
bool gotApps = false;
bool gotText = false;

std::string MarkKey(const std::string& appId) {
    return "_XP_" + appId;
}

/// None when the text is no feed: one bad entry spoils the whole of it.
std::optional<std::vector<PromotionInfo>> ParseFeed(const std::string& text) try {
    const Engine::Json feed = Engine::Json::parse(text);
    if (!feed.is_object()) return std::nullopt;
    std::vector<PromotionInfo> entries;
    for (const Engine::Json& entry : JsonObjectExtensions::GetDictionaryList(feed, "p")) entries.emplace_back(entry);
    std::erase_if(entries, [](const PromotionInfo& app) { return app.appBundleId == DeviceUtil::GetApplicationID(); });
    return entries;
} catch (const std::exception&) {
    return std::nullopt;
}

template <class Test>
Infos SelectApps(Test wanted) {
    if (!hasData()) return std::nullopt;
    std::vector<PromotionInfo> selected;
    std::ranges::copy_if(apps, std::back_inserter(selected), wanted);
    return selected;
}

const PromotionInfo& DrawByWeight() {
    // Weights whose sum would overflow are scaled down together.
    constexpr int64_t LARGEST_SUM = std::numeric_limits<int>::max() / 2;
    int64_t sum = 0;
    for (const PromotionInfo& app : apps) sum += app.weight;
    const int64_t divisor = sum / LARGEST_SUM + 1;

    std::vector<int> weights;
    for (const PromotionInfo& app : apps) weights.push_back(std::max(1, int(app.weight / divisor)));
    return apps.at(MathUtil::RandomChoice(weights, std::reduce(weights.begin(), weights.end())));
}

} // namespace

const std::vector<PromotionInfo>& infos() {
    return apps;
}

bool hasData() {
    return gotApps;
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
        auto feed = gotText ? ParseFeed(*text) : std::nullopt;
        if (feed) apps = std::move(*feed);
        gotApps = feed && !apps.empty();
        callback(gotApps);
    });
}

void FetchData(const std::string& url, Callback callback) {
    FetchData(url, "", std::move(callback));
}

std::optional<PromotionInfo> Get(bool notInstalled) {
    if (!hasData()) return std::nullopt;
    if (apps.size() == 1) return apps.front();
    if (!notInstalled) return DrawByWeight();

    const std::vector<PromotionInfo> candidates = *GetNotInstalled();
    if (candidates.empty()) return std::nullopt;
    return candidates.size() == 1 ? candidates.front() : ListExtension::Choice(candidates);
}

std::optional<PromotionInfo> Get(const std::string& appId) {
    if (!hasData()) return std::nullopt;
    const auto found = std::ranges::find(apps, appId, &PromotionInfo::appId);
    return found != apps.end() ? std::optional(*found) : std::nullopt;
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
