/*
 * Remembers the query of the last link and sends the session token to the callback named there. A
 * link comes from the listener that `Init` adds, or is the one that started the program; it is
 * parsed into `qs` and then announced. `Redirect` checks the callback itself, whether or not
 * `canRedirect` was asked.
 */
#include "game/server/DRUV.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/services/http/RequestUtil.h"
#include "framework/storage/device/DeviceUtil.h"
#include "game/server/AuthService.h"
#include "game/server/GameService.h"
#include "platform/base/Config.h"
#include "platform/io/Url.h"
#include "platform/scene/Application.h"

namespace DRUV {
namespace {

using namespace Engine;

bool isInitialized = false;
std::string lastLink;
std::map<std::string, std::string> qs;
Tavrin::Relays::Relay<> linkActivated;

std::string QueryValue(const std::string& key) {
    const auto found = qs.find(key);
    return found == qs.end() ? "" : found->second;
}

void OnDeepLinkActivated(const std::string& address) {
    lastLink = address;
    // Cleared before the test for an empty link, so that an earlier link's values do not remain.
    qs.clear();
    if (address.empty()) return;
    // The fragment goes first: "a?wallet=w1#top" becomes "a?wallet=w1", and "wallet=w1" is parsed.
    const std::string target = address.substr(0, address.find('#'));
    if (const size_t mark = target.find('?'); mark != target.npos)
        qs = Tavrin::RequestUtil::ParseQueryString(target.substr(mark + 1), true);
    linkActivated.Dispatch();
}

bool IsAllowed(const std::string& address) {
    const std::optional<Url> asked = Url::Parse(address);
    // Refused here because the comparison below leaves the user part out.
    if (!asked || asked->hasUser) return false;
    const auto place = [](const Url& url) { return std::tie(url.scheme, url.host, url.port, url.path); };
    return std::ranges::any_of(Config::Texts("ALLOWED_CALLBACKS"), [&](const std::string& listed) {
        const std::optional<Url> allowed = Url::Parse(listed);
        return allowed && place(*allowed) == place(*asked);
    });
}

} // namespace

void Init() {
    // `exchange` returns the old value, so only the first call adds the listener.
    if (std::exchange(isInitialized, true)) return;
    Application::onLink().Add(OnDeepLinkActivated);
    if (!Application::link().empty()) OnDeepLinkActivated(Application::link());
}

Tavrin::Relays::IRelayLink<>& onLinkActivated() {
    return linkActivated.link();
}

const std::string& url() {
    return lastLink;
}

std::string wallet() {
    return QueryValue("wallet");
}

std::string callback() {
    return QueryValue("callback");
}

bool canRedirect() {
    return !wallet().empty() && AuthService::signedIn() && IsAllowed(callback());
}

void Redirect() {
    Redirect(GameService::token);
}

void Redirect(const std::string& token) {
    const std::string address = callback();
    if (!IsAllowed(address)) return;
    // "a" becomes "a?token=t", "a?" becomes "a?token=t", and "a?x=1" becomes "a?x=1&token=t".
    const char* separator = address.find('?') == address.npos ? "?" : address.ends_with('?') ? "" : "&";
    Tavrin::DeviceUtil::OpenUrl(address + separator + "token=" + Url::Escape(token));
}

} // namespace DRUV
