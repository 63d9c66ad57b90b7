#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/promotion/PromotionInfo.h"
#include "platform/base/Delegate.h"

/// The feed of other apps that the game may promote. Queries answer none while it has no entries.
namespace Tavrin::PromotionControl {

inline constexpr const char* PROMOTION_URL = "_PROMOTION_URL";
inline constexpr const char* PROMOTION_CACHE = "_PROMOTION_CACHE";

/// Hears whether there is anything to promote.
using Callback = Engine::Delegate<void(bool)>;
using Infos = std::optional<std::vector<PromotionInfo>>;

/// The apps of the last feed that could be read, in its order and without this one. A feed that cannot be read
/// leaves them as they were, but `hasData` false.
const std::vector<PromotionInfo>& infos();
bool hasData();
/// The last read gave a text, readable or not.
bool isReady();

/// Loads the feed once in a launch, from its cache file when there is one, and deletes that of an earlier address.
void CheckData(const std::string& url, Callback callback);
void FetchData(const std::string& url, const std::string& cacheFilepath, Callback callback);
void FetchData(const std::string& url, Callback callback);

/// One app, drawn by weight, or evenly from those that are not installed.
std::optional<PromotionInfo> Get(bool notInstalled = false);
std::optional<PromotionInfo> Get(const std::string& appId);
inline std::optional<PromotionInfo> Get(const char* appId) {
    return Get(std::string(appId));
}

Infos GetNotInstalled();
Infos GetAll(PromotionReward type);
/// These keep the apps that have an `extra`, whatever the flag says.
Infos GetAll(bool hasExtra);
Infos GetAll(PromotionReward type, bool hasExtra);

bool IsInstalled(const PromotionInfo& info);
bool IsMarked(const std::string& appId);
void MarkApp(const std::string& appId);

} // namespace Tavrin::PromotionControl
