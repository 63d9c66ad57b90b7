#include "framework/storage/device/DeviceUtil.h"

#include <algorithm>
#include <exception>

#include "framework/storage/convert/ConvertUtil.h"
#include "platform/base/Config.h"
#include "platform/base/Random.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"
#include "platform/io/Crypto.h"
#include "platform/io/Http.h"
#include "platform/io/Preferences.h"
#include "platform/io/Url.h"
#include "platform/scene/Application.h"

namespace Tavrin::DeviceUtil {
namespace {

using Engine::HostDevice;
namespace Preferences = Engine::Preferences;

constexpr std::string_view INSTALL_ID_KEY = "_TQ_";
constexpr std::string_view ADVERTISING_ID_KEY = "_ADID_";

constexpr std::string_view GDPR_COUNTRY_CODES[] = {
    "AD", "AI", "AL", "AN", "AO", "AT", "AW", "AZ", "BA", "BE", "BF", "BG", "BI", "BJ", "BL", "BM", "BQ", "BW", "CD",
    "CF", "CG", "CH", "CI", "CM", "CV", "CW", "CY", "CZ", "DE", "DJ", "DK", "DZ", "EE", "ER", "ES", "ET", "FI", "FK",
    "FO", "FR", "GA", "GB", "GE", "GF", "GG", "GH", "GI", "GL", "GM", "GN", "GP", "GR", "GS", "GW", "GY", "HR", "HT",
    "HU", "IE", "IM", "IO", "IS", "IT", "JE", "KE", "KM", "KY", "LI", "LR", "LS", "LT", "LU", "LV", "MA", "MC", "MD",
    "ME", "MF", "MG", "MK", "ML", "MQ", "MR", "MS", "MT", "MU", "MW", "MZ", "NA", "NC", "NE", "NG", "NL", "NO", "PF",
    "PL", "PM", "PN", "PT", "RE", "RO", "RS", "RW", "SB", "SC", "SE", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO",
    "SR", "ST", "SX", "SZ", "TC", "TD", "TF", "TG", "TL", "TN", "TZ", "UG", "VA", "VG", "WF", "YT", "ZM", "ZR", "ZW"};

constexpr std::string_view SIMPLIFIED_CHINESE[] = {"zh",         "zh-rcn",     "zh-hans",    "zh-hans-cn",
                                                   "zh-hans-hk", "zh-hans-mo", "zh-hans-sg", "zh-sg"};
constexpr std::string_view TRADITIONAL_CHINESE[] = {"zh-ttw",     "zh-hant", "zh-hant-hk", "zh-hant-tw",
                                                    "zh-hant-mo", "zh-hk",   "zh-mo"};

struct LocaleFacts {
    std::string countryCode;
    std::string languageCode;
    std::string timeZoneId;
    std::string currencyCode;
};

LocaleFacts& facts() {
    static LocaleFacts instance;
    return instance;
}

std::string CachedFact(std::string LocaleFacts::*fact, bool recheck) {
    if (recheck || (facts().*fact).empty()) CheckLocale();
    return facts().*fact;
}

bool IsListed(std::span<const std::string_view> list, std::string_view code) {
    return std::ranges::find(list, code) != list.end();
}

std::string NormalizeLanguage(const std::string& language, const std::string& country) {
    const std::string code = Engine::Text::Replace(Engine::Text::ToLower(language), "_", "-");
    if ((code == "zh" && country == "TW") || IsListed(TRADITIONAL_CHINESE, code)) return "zh-tw";
    if (IsListed(SIMPLIFIED_CHINESE, code)) return "zh-cn";
    return code == "in" ? "id" : code; // Indonesian's withdrawn code.
}

std::string NewGuid() {
    std::string text = Engine::Crypto::Hex(Engine::Crypto::RandomBytes(16));
    for (const size_t at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}

} // namespace

std::string GetUniqueIdentifier() {
    if (!Preferences::HasKey(INSTALL_ID_KEY)) {
        std::string seed;
        for (int i = 0; i < 16; ++i) seed += Engine::ToInvariantText(Engine::Random::Range(0, 255), "X2");
        seed += NewGuid() + HostDevice::current().model() + HostDevice::current().name();
        Preferences::SetString(INSTALL_ID_KEY, ConvertUtil::MD5(seed));
    }
    return Preferences::GetString(INSTALL_ID_KEY);
}

std::string GetAdvertisingIdentifier() {
    return Preferences::GetString(ADVERTISING_ID_KEY);
}

void RequestAdvertisingIdentifier(Engine::Delegate<void(const std::string&)> callback, bool forceRequest) {
    if (!forceRequest && Preferences::HasKey(ADVERTISING_ID_KEY)) return callback(GetAdvertisingIdentifier());

    const auto answer = [callback](const std::string& id, bool trackingEnabled) {
        Preferences::SetString(ADVERTISING_ID_KEY, trackingEnabled ? id : GetUniqueIdentifier());
        callback(GetAdvertisingIdentifier());
    };
    if (!HostDevice::current().RequestAdvertisingId(answer)) answer("", false);
}

bool CanUseInternet() {
    return Engine::Http::isReachable();
}

std::string GetDeviceType() {
    using enum HostDevice::Platform;
    switch (HostDevice::current().platform()) {
        case Editor: return "0";
        case Android: return "1";
        case IOS: return "2";
        case Windows: return "4";
        case MacOS: return "6";
        case Linux: return "8";
        case PlayStation4: return "11";
        case XboxOne: return "12";
        case Switch: return "13";
        case WebGL: return "14";
        case TvOS: return "15";
        case WindowsStore: return "16";
        default: return "99";
    }
}

std::string GetCountryCode(bool recheck) {
    return CachedFact(&LocaleFacts::countryCode, recheck);
}

std::string GetLanguageCode(bool recheck) {
    return CachedFact(&LocaleFacts::languageCode, recheck);
}

std::string GetTimeZoneId(bool recheck) {
    return CachedFact(&LocaleFacts::timeZoneId, recheck);
}

void CheckLocale() {
    const HostDevice::Locale locale = HostDevice::current().locale();
    facts().countryCode = Engine::Text::ToUpper(locale.country);
    facts().languageCode = NormalizeLanguage(locale.language, facts().countryCode);
    try {
        facts().timeZoneId = HostDevice::current().timeZoneId();
    } catch (const std::exception&) {
        facts().timeZoneId.clear();
    }
}

std::string GetCurrencyCode(bool) {
    return facts().currencyCode;
}

void SetCurrencyCode(std::string currencyCode) {
    facts().currencyCode = std::move(currencyCode);
}

bool IsChina() {
    const std::string country = GetCountryCode();
    return country == "CN" || country == "CHN";
}

bool IsGDPRCountry() {
    return IsListed(gdprCountryCodes(), GetCountryCode());
}

std::span<const std::string_view> gdprCountryCodes() {
    return GDPR_COUNTRY_CODES;
}

void SetClipboard(const std::string& content) {
    Engine::Application::host().SetClipboard(content);
}

void OpenUrl(const std::string& url) {
    if (url.empty() || !Engine::Application::host().OpenUrl(url)) onLinkUnavailable().Invoke();
}

Engine::CallbackList<>& onLinkUnavailable() {
    static Engine::CallbackList<> instance;
    return instance;
}

std::string GetMarketURL(std::string_view bundleID) {
    const std::string prefix = Engine::Config::Text("MARKET_URL_PREFIX");
    return prefix.empty() ? "" : prefix + Engine::Url::Escape(bundleID);
}

std::string GetMarketReviewURL(std::string_view bundleID) {
    return GetMarketURL(bundleID);
}

void OpenMarket(std::string_view bundleID) {
    OpenUrl(GetMarketURL(bundleID));
}

void OpenMarket() {
    OpenMarket(GetApplicationID());
}

void OpenMarketForReview(std::string_view appId) {
    OpenUrl(appId.empty() ? GetMarketReviewURL(GetApplicationID()) : GetMarketReviewURL(appId));
}

const Engine::Activity& GetCurrentActivity() {
    return HostDevice::current().activity();
}

const Engine::PackageManager& GetPackageManager(const Engine::Activity& activity) {
    return activity.packageManager();
}

const Engine::ApplicationContext& GetApplicationContext(const Engine::Activity& activity) {
    return activity.applicationContext();
}

std::string GetPackageName(const Engine::Activity& activity) {
    return GetApplicationContext(activity).packageName();
}

std::string GetApplicationID() {
    return GetPackageName();
}

std::string GetApplicationName() {
    return GetPackageManager().Label(GetPackageName());
}

std::string GetApplicationVersion() {
    return GetPackageManager().VersionName(GetPackageName());
}

bool IsInstalled(const std::string& bundleID) {
    const Engine::PackageManager& manager = GetPackageManager();
    try {
        return manager.CanLaunch(bundleID);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Tavrin::DeviceUtil
