/*
 * Declares one function for each thing the game reports, so that callers need neither event names
 * nor parameter keys. Places and buttons are taken as Word, which accepts plain text as well as a
 * named enumeration value; where only one enumeration makes sense, the function asks for that type
 * instead.
 */
#pragma once

#include <string>

#include "game/model/Game.h"
#include "game/model/progress/AnalyticNames.h"

// A declaration is enough, since products are only passed by reference here.
struct ProductInfo;

/// The game's analytics events.
namespace AnalyticHelper {

/// A text, or an enumeration's value by its name.
struct Word : std::string {
    // The constructors are not explicit, so callers can pass a text or a value directly.
    Word(std::string text) : std::string(std::move(text)) {}
    // Needed for literals: going through std::string first would take two user-defined
    // conversions, and C++ allows only one implicitly. The pointer must not be null.
    Word(const char* text) : std::string(text) {}
    template <Engine::NamedEnum E>
    Word(E value) : std::string(Engine::EnumName(value)) {}
};

/// An end reports the milliseconds since the start of the same id.
void ReportSplash(int id, bool isStart);

void ReportRewardAdClick(const Word& location);
// The elapsed time is sent as given, so the caller settles its unit.
void ReportRewardAdShow(const Word& location, int elapsed);
void ReportRewardAdEnd(const Word& location, bool success);
void ReportInterstitialAd(const Word& location);
void ReportInterstitialAdClick(const Word& location);
void ReportInterstitialAdShow(const Word& location, int elapsed);
void ReportInterstitialAdEnd(const Word& location, bool success);
void ReportCrossPromotionView(const Word& location, const std::string& app);
void ReportCrossPromotionClick(const Word& location, const std::string& app);
// Sends the click event, not the view.
void ReportCrossPromotion(CrossPromotionLocations location, const std::string& app);

// The general way for screens without a function of their own: the event names the screen, the
// word names the button.
void ReportButtonAction(EventNames event, const Word& button);
void ReportReviewAction(ReviewActions action);
void ReportTutorialAction(const Word& type, bool isStart);

void ReportGameStart(GameMode mode, int stage);
// The mode does not affect what is sent here, nor in the three reports that follow.
void ReportGameContinue(GameMode mode, int stage, ContinueTypes type);
void ReportGameFail(GameMode mode, int stage);
void ReportGameClear(GameMode mode, int stage);
void ReportGameEnd(GameMode mode, int food);
void ReportStageResultAction(bool isClear, ResultActions action);
void ReportChallengeResultAction(ResultActions action);

/// Names the signed-in games-service user to analytics.
void ReportLogin();
void ReportBuy(const ProductInfo& product, BuyLocations location);
void ReportBuy(const std::string& product, int amount, BuyLocations location);
void ReportUse(const ProductInfo& product);
void ReportUse(const std::string& product, int amount);

} // namespace AnalyticHelper
