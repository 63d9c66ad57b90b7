#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/base/CallbackList.h"
#include "platform/services/HostDevice.h"

/// Every question about the device and the installed program. StackTrace.h adds the parsing of stack traces.
namespace Tavrin::DeviceUtil {

/// 32 hexadecimal digits, made on the first run and kept until the preferences are wiped.
std::string GetUniqueIdentifier();
/// What `RequestAdvertisingIdentifier` last answered; empty before that.
std::string GetAdvertisingIdentifier();
/// Calls back once, at once or later. The install's identifier stands in where tracking is off or unsupported.
void RequestAdvertisingIdentifier(Engine::Delegate<void(const std::string&)> callback, bool forceRequest = false);

bool CanUseInternet();
/// The platform's code on the game server, such as "8" for Linux.
std::string GetDeviceType();

/// Upper case, such as "DE"; empty when the locale names no country.
std::string GetCountryCode(bool recheck = false);
/// Lower case, such as "de". Chinese is "zh-cn" or "zh-tw".
std::string GetLanguageCode(bool recheck = false);
std::string GetTimeZoneId(bool recheck = false);
/// Reads the three above from the device again.
void CheckLocale();
/// Only ever what `SetCurrencyCode` was given.
std::string GetCurrencyCode(bool recheck = false);
void SetCurrencyCode(std::string currencyCode);

bool IsChina();
/// Whether consent must be asked before ads are shown.
bool IsGDPRCountry();
std::span<const std::string_view> gdprCountryCodes();

void SetClipboard(const std::string& content);
void OpenUrl(const std::string& url);
/// Runs when a link was to be opened but has no address, or the system would not open it.
Engine::CallbackList<>& onLinkUnavailable();

/// The setting `MARKET_URL_PREFIX` followed by the id; empty while that setting is.
std::string GetMarketURL(std::string_view bundleID);
std::string GetMarketReviewURL(std::string_view bundleID);
void OpenMarket(std::string_view bundleID);
/// Without an id, these open the program's own page.
void OpenMarket();
void OpenMarketForReview(std::string_view appId = {});

const Engine::Activity& GetCurrentActivity();
const Engine::PackageManager& GetPackageManager(const Engine::Activity& activity = GetCurrentActivity());
const Engine::ApplicationContext& GetApplicationContext(const Engine::Activity& activity = GetCurrentActivity());
std::string GetPackageName(const Engine::Activity& activity = GetCurrentActivity());
std::string GetApplicationID();
std::string GetApplicationName();
std::string GetApplicationVersion();
bool IsInstalled(const std::string& bundleID);

} // namespace Tavrin::DeviceUtil
