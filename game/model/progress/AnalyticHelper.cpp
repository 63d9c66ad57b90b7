/*
 * Turns moments of the game into analytics events. Most functions pick an event and its parameters
 * and hand them to Send, which passes on the event's name. Splash events build their own names,
 * and logins, purchases and uses go through tracking calls of their own. Event parameters travel
 * as text, with numbers through to_string and success as "1" or "0". Nothing is kept between calls
 * except the splash start times.
 */
#include "game/model/progress/AnalyticHelper.h"

#include <map>

#include "framework/services/analytics/AnalyticControl.h"
#include "framework/services/social/SocialControl.h"
#include "game/server/products/ProductInfo.h"
#include "platform/scene/Time.h"

namespace AnalyticHelper {
namespace {

using Tavrin::AnalyticControl::TrackCustomEvent;
using enum EventNames;
using std::to_string;

// The parameters may be left out, as for CHALLENGE_START.
void Send(EventNames event, const Tavrin::StringTable& parameters = {}) {
    TrackCustomEvent(Engine::EnumName(event), parameters);
}

} // namespace

void ReportSplash(int id, bool isStart) {
    // Static, because the start and the end arrive in separate calls. An entry is not removed at
    // the end, so a second end of the same id measures from the same start.
    static std::map<int, float> startTimes;
    const auto now = float(Engine::Time::realNow());
    if (isStart) startTimes[id] = now;
    // A start reports 0, as does an end without a start. A start at 2.0 and an end at 3.5 seconds
    // report 1500. Testing with contains keeps the subscript from adding an entry for an unknown
    // id.
    const int elapsed = startTimes.contains(id) ? Engine::RoundToInt((now - startTimes[id]) * 1000.f) : 0;
    TrackCustomEvent("SPLASH" + to_string(id) + (isStart ? "_START" : "_END"),
                     Tavrin::StringTable{{"elapsed", to_string(elapsed)}});
}

void ReportRewardAdClick(const Word& location) {
    Send(AD_CLICK, {{"name", location}});
}

void ReportRewardAdShow(const Word& location, int elapsed) {
    Send(AD_OPEN, {{"name", location}, {"elapsed", to_string(elapsed)}});
}

void ReportRewardAdEnd(const Word& location, bool success) {
    Send(AD_END, {{"name", location}, {"success", success ? "1" : "0"}});
}

// Counts as a click, so calling this and ReportInterstitialAdClick for one ad would send the event
// twice.
void ReportInterstitialAd(const Word& location) {
    ReportInterstitialAdClick(location);
}

void ReportInterstitialAdClick(const Word& location) {
    Send(VIDEO_CLICK, {{"name", location}});
}

void ReportInterstitialAdShow(const Word& location, int elapsed) {
    Send(VIDEO_OPEN, {{"name", location}, {"elapsed", to_string(elapsed)}});
}

void ReportInterstitialAdEnd(const Word& location, bool success) {
    // An interstitial's end goes out as VIDEO_SHOW, and its opening as VIDEO_OPEN. Keep the two
    // apart when reading the figures.
    Send(VIDEO_SHOW, {{"name", location}, {"success", success ? "1" : "0"}});
}

void ReportCrossPromotionView(const Word& location, const std::string& app) {
    Send(CROSSPROMOTION_VIEW, {{"name", location}, {"app", app}});
}

void ReportCrossPromotionClick(const Word& location, const std::string& app) {
    Send(CROSSPROMOTION_CLICK, {{"name", location}, {"app", app}});
}

void ReportCrossPromotion(CrossPromotionLocations location, const std::string& app) {
    // The enumeration value turns into its name here through Word's template constructor.
    ReportCrossPromotionClick(location, app);
}

void ReportButtonAction(EventNames event, const Word& button) {
    Send(event, {{"button", button}});
}

void ReportReviewAction(ReviewActions action) {
    ReportButtonAction(REVIEW_ACTION, action);
}

void ReportTutorialAction(const Word& type, bool isStart) {
    Send(isStart ? TUTORIAL_START : TUTORIAL_END, {{"type", type}});
}

// The mode chooses the event. Outside the stage mode the stage number is dropped.
void ReportGameStart(GameMode mode, int stage) {
    if (mode == GameMode::Stage)
        Send(STAGE_START, {{"stage", to_string(stage)}});
    else
        Send(CHALLENGE_START);
}

// The mode has no name because it is not used: a STAGE_CONTINUE goes out whatever it is. The fail,
// clear and end reports below work the same way, so the caller picks the function that suits the
// mode.
void ReportGameContinue(GameMode, int stage, ContinueTypes type) {
    Send(STAGE_CONTINUE, {{"stage", to_string(stage)}, {"name", Word(type)}});
}

void ReportGameFail(GameMode, int stage) {
    Send(STAGE_FAIL, {{"stage", to_string(stage)}});
}

void ReportGameClear(GameMode, int stage) {
    Send(STAGE_CLEAR, {{"stage", to_string(stage)}});
}

void ReportGameEnd(GameMode, int food) {
    Send(CHALLENGE_END, {{"food", to_string(food)}});
}

// Clear and fail use separate events, so the same button, such as retry, can be counted for each
// outcome.
void ReportStageResultAction(bool isClear, ResultActions action) {
    ReportButtonAction(isClear ? STAGE_RESULT_CLEAR_ACTION : STAGE_RESULT_FAIL_ACTION, action);
}

void ReportChallengeResultAction(ResultActions action) {
    ReportButtonAction(CHALLENGE_RESULT_ACTION, action);
}

void ReportLogin() {
    const auto& social = Tavrin::SocialControl::instance();
    // The user is set before the login is tracked, so that the login already belongs to that user.
    Tavrin::AnalyticControl::SetUserId(social.userId(), social.userName());
    Tavrin::AnalyticControl::TrackLogin(social.userId(), social.type());
}

void ReportBuy(const ProductInfo& product, BuyLocations location) {
    // Reduces the product to its text and amount, so both overloads end in the same tracking call.
    ReportBuy(product.ToString(), product.amount, location);
}

void ReportBuy(const std::string& product, int amount, BuyLocations location) {
    Tavrin::AnalyticControl::TrackBuy(product, amount, Word(location));
}

void ReportUse(const ProductInfo& product) {
    ReportUse(product.ToString(), product.amount);
}

// Unlike a purchase, a use carries no location.
void ReportUse(const std::string& product, int amount) {
    Tavrin::AnalyticControl::TrackUse(product, amount);
}

} // namespace AnalyticHelper
