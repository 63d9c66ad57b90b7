/*
 * Builds a string table for each operation and hands it, with an event name, to `DeliverEvent`, or
 * to `DeliverError` for the two error operations. Small helpers make the tables, leaving out
 * optional texts that are empty and writing numbers as text. The short forms of the ad and
 * game-end operations start from an empty table and call the longer forms, which add their keys to
 * the caller's table. Nothing is stored between calls.
 */
#include "framework/services/analytics/EventAnalyticsImpl.h"

#include "framework/services/analytics/StackTrace.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/device/StackTrace.h"
#include "platform/base/text/Format.h"

namespace Tavrin {
namespace {

using std::to_string;

// Takes the table by value, so the caller's copy stays as it was. An empty `value` adds no key:
// `TrackView("Shop", "")` sends only "cid".
StringTable WithGiven(StringTable table, const char* key, const std::string& value) {
    if (!value.empty()) table[key] = value;
    return table;
}

StringTable ErrorTable(const std::string& code, const std::string& where, const std::string& desc) {
    return WithGiven({{"cid", code}, {"where", where}}, "description", desc);
}

// Keys keep the order of insertion: `TrackBuyComplete("Gem", 5, "Shop")` gives cid=Gem, success=1,
// where=Shop, amount=5. With an empty `where` that key is absent, but a zero amount is still sent
// as "0".
StringTable ItemTable(StringTable start, int amount, const std::string& where) {
    StringTable table = WithGiven(std::move(start), "where", where);
    table["amount"] = to_string(amount);
    return table;
}

std::string PlayingId(int gameId) {
    return "PLAYING_" + to_string(gameId);
}

} // namespace

void EventAnalyticsImpl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    DeliverError(EVENT_ERROR_CLIENT, ErrorTable(code, where, desc));
}

void EventAnalyticsImpl::TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    DeliverError(EVENT_ERROR_SEREVR, ErrorTable(code, where, desc));
}

void EventAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const std::string& stackTrace) {
    // The exception travels as a client error: the event is ERROR_CLIENT, with CUSTOM_EXCEPTION as
    // "cid", "name: reason" as "where" and the parsed trace as "description". The call is virtual,
    // so a subclass that overrides `TrackClientError`, such as `AppPlatformImpl`, sees exceptions
    // too.
    TrackClientError(EVENT_CUSTOM_EXCEPTION, name + ": " + reason, DeviceUtil::ParseStackTraceToString(stackTrace));
}

void EventAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const StackTrace& stackTrace) {
    // Goes through the text form, so that both kinds of trace are parsed alike.
    RecordCustomException(name, reason, stackTrace.ToString());
}

void EventAnalyticsImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    DeliverEvent(EVENT_LOGIN, WithGiven({{"user_id", uid}}, "platform", platformType));
}

void EventAnalyticsImpl::TrackView(const std::string& view, const std::string& extra) {
    DeliverEvent(EVENT_PAGE_VIEW, WithGiven({{"cid", view}}, "extra", extra));
}

void EventAnalyticsImpl::TrackPromotionClickDownload(const std::string& appId) {
    DeliverEvent(EVENT_PROMOTION_CLICK, {{"cid", appId}});
}

void EventAnalyticsImpl::TrackPromotionInstalled(const std::string& appId) {
    DeliverEvent(EVENT_PROMOTION_INSTALLED, {{"cid", appId}});
}

void EventAnalyticsImpl::TrackSocial(const std::string& action, int amount) {
    DeliverEvent(EVENT_SOCIAL, {{"cid", action}, {"amount", to_string(amount)}});
}

void EventAnalyticsImpl::TrackWatchAds(const std::string& view) {
    StringTable parameters;
    TrackWatchAds(view, parameters);
}

void EventAnalyticsImpl::TrackWatchAds(const std::string& view, StringTable& parameters) {
    // Replaces a "cid" that the caller had set, and the key stays in the caller's table
    // afterwards.
    parameters["cid"] = view;
    DeliverEvent(EVENT_WATCH, parameters);
}

void EventAnalyticsImpl::TrackWatchAdsComplete(const std::string& view) {
    StringTable parameters;
    TrackWatchAdsComplete(view, parameters);
}

void EventAnalyticsImpl::TrackWatchAdsComplete(const std::string& view, StringTable& parameters) {
    parameters["cid"] = view;
    DeliverEvent(EVENT_WATCH_COMPLETE, parameters);
}

void EventAnalyticsImpl::TrackBuy(const std::string& item, int amount, const std::string& where) {
    DeliverEvent(EVENT_BUY, ItemTable({{"cid", item}}, amount, where));
}

void EventAnalyticsImpl::TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    DeliverEvent(EVENT_BUY_COMPLETE, ItemTable({{"cid", item}, {"success", "1"}}, amount, where));
}

void EventAnalyticsImpl::TrackUse(const std::string& item, int amount, const std::string& where) {
    DeliverEvent(EVENT_USE, ItemTable({{"cid", item}, {"success", "1"}}, amount, where));
}

void EventAnalyticsImpl::TrackPurchasing(const std::string& productId, float price, const std::string& desc) {
    const StringTable table{
        {"cid", productId}, {"price", Engine::ToText(price, "0.0000")}, {"currency", DeviceUtil::GetCurrencyCode()}};
    DeliverEvent(EVENT_PURCHASING, WithGiven(table, "description", desc));
}

void EventAnalyticsImpl::TrackTutorial(int tutorialId) {
    DeliverEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", "TUTO_" + to_string(tutorialId)}, {"success", "1"}});
}

void EventAnalyticsImpl::TrackTutorialStart(int tutorialId) {
    // Start and end share the event and the "TUTO_SE_" id and differ in "success": tutorial 3
    // sends TUTO_SE_3 with 0, then with 1. `TrackTutorial` sends TUTO_3, so the two series stay
    // apart.
    DeliverEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", "TUTO_SE_" + to_string(tutorialId)}, {"success", "0"}});
}

void EventAnalyticsImpl::TrackTutorialEnd(int tutorialId) {
    DeliverEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", "TUTO_SE_" + to_string(tutorialId)}, {"success", "1"}});
}

void EventAnalyticsImpl::TrackPlaying(int gameId) {
    DeliverEvent(EVENT_GAME_PLAYING, {{"cid", PlayingId(gameId)}, {"success", "1"}});
}

void EventAnalyticsImpl::TrackPlayingStart(int gameId) {
    // Has no "success" key, which tells a start from the "1" that `TrackPlaying` sends under the
    // same event and id.
    DeliverEvent(EVENT_GAME_PLAYING, {{"cid", PlayingId(gameId)}});
}

void EventAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear) {
    StringTable parameters;
    TrackPlayingEnd(gameId, score, clear, parameters);
}

// Sends GAME_CLEAR even for a game that was not cleared; "success" is then "0". The three keys
// overwrite any that the caller had set under these names.
void EventAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) {
    parameters["cid"] = PlayingId(gameId);
    parameters["success"] = clear ? "1" : "0";
    parameters["score"] = Engine::ToText(score, "0.00");
    DeliverEvent(EVENT_GAME_CLEAR, parameters);
}

void EventAnalyticsImpl::TrackCustomEvent(const std::string& eventName) {
    DeliverEvent(eventName, {});
}

void EventAnalyticsImpl::TrackCustomEvent(const std::string& eventName, const StringTable& parameters) {
    DeliverEvent(eventName, parameters);
}

} // namespace Tavrin
