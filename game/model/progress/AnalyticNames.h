/*
 * Lists the fixed vocabulary for analytics: the event names, and the places, buttons and kinds
 * that go with them as parameters. Each enumeration is followed by an ENGINE_ENUM line that
 * repeats its values, which is what lets EnumName and Word turn them into text. The enumerations
 * are scoped, so the same word can appear in several of them.
 */
#pragma once

#include "platform/base/Enum.h"

/// The words of the game's analytics events. A value's name is the text that is sent, so renaming one splits its
/// history.
namespace AnalyticHelper {

// clang-format off
enum class EventNames { AD_CLICK, AD_OPEN, AD_END, VIDEO_CLICK, VIDEO_OPEN, VIDEO_SHOW, CROSSPROMOTION_VIEW,
    CROSSPROMOTION_CLICK, AGREEMENT_ACTION, ATTEND_ACTION, REVIEW_ACTION, TITLE_ACTION, OPTION_ACTION, SHOP_ACTION,
    TUTORIAL_START, TUTORIAL_END, INGAME_ACTION, PAUSE_ACTION, RESULT_ACTION, STAGE_START, STAGE_CONTINUE,
    STAGE_RESULT_FAIL_ACTION, STAGE_RESULT_CLEAR_ACTION, STAGE_FAIL, STAGE_CLEAR, CHALLENGE_START,
    CHALLENGE_RESULT_ACTION, CHALLENGE_END };
// Repeats the names above by hand, so a new event has to be added in both places.
ENGINE_ENUM(EventNames, AD_CLICK, AD_OPEN, AD_END, VIDEO_CLICK, VIDEO_OPEN, VIDEO_SHOW, CROSSPROMOTION_VIEW,
    CROSSPROMOTION_CLICK, AGREEMENT_ACTION, ATTEND_ACTION, REVIEW_ACTION, TITLE_ACTION, OPTION_ACTION, SHOP_ACTION,
    TUTORIAL_START, TUTORIAL_END, INGAME_ACTION, PAUSE_ACTION, RESULT_ACTION, STAGE_START, STAGE_CONTINUE,
    STAGE_RESULT_FAIL_ACTION, STAGE_RESULT_CLEAR_ACTION, STAGE_FAIL, STAGE_CLEAR, CHALLENGE_START,
    CHALLENGE_RESULT_ACTION, CHALLENGE_END)

enum class RewardAdLocations { attend, shop, ingame, revive, mysnake, mysnake_more, stage_continue, deco_get,
    stage_bonus, result_snake_more, stage_skip, challenge_bonus, deco };
// These reach the reward ad reports as their "name" parameter, through Word.
ENGINE_ENUM(RewardAdLocations, attend, shop, ingame, revive, mysnake, mysnake_more, stage_continue, deco_get,
    stage_bonus, result_snake_more, stage_skip, challenge_bonus, deco)

enum class InterstitialAdLocations { pause, result };
// Separate from the reward ad places, as interstitials have events of their own.
ENGINE_ENUM(InterstitialAdLocations, pause, result)

enum class CrossPromotionLocations { title, result, ingame };
// ReportCrossPromotion takes this type itself, while the view and click reports accept any Word.
ENGINE_ENUM(CrossPromotionLocations, title, result, ingame)

enum class AgreementActions { first_agree, first_withdraw, option_agree, option_withdraw, option_privacypolicy };
ENGINE_ENUM(AgreementActions, first_agree, first_withdraw, option_agree, option_withdraw, option_privacypolicy)

enum class RewardActions { close, claim, claim_free, more };
ENGINE_ENUM(RewardActions, close, claim, claim_free, more)

enum class ReviewActions { close, yes, star1, star2, star3, star4, star5 };
// Sent as the "button" of REVIEW_ACTION, so closing the prompt and choosing a star land in the
// same event.
ENGINE_ENUM(ReviewActions, close, yes, star1, star2, star3, star4, star5)

enum class ReviewLocations { ingame, levelup };
ENGINE_ENUM(ReviewLocations, ingame, levelup)

enum class TitleActions { noads, option, rank, achievement, tutorial, deco, mysnake, stage, challenge };
ENGINE_ENUM(TitleActions, noads, option, rank, achievement, tutorial, deco, mysnake, stage, challenge)

enum class OptionActions { language, rate, credit, contact, moregames, noads, policy = 7, login, logout, rank,
    achievement };
// Names only, without the number. Setting policy to 7 leaves 6 unused and makes login 8 and
// achievement 11.
ENGINE_ENUM(OptionActions, language, rate, credit, contact, moregames, noads, policy, login, logout, rank, achievement)

enum class PauseActions { language, rate, credit, contact, moregames, noads, policy = 7, login, logout, rank,
    achievement, option, resume, retry, exit, tutorial };
// The names up to achievement have the same numbers as in OptionActions; the pause menu's own
// follow from option at 12 to tutorial at 16. Insert new values at the end to keep the two
// aligned.
ENGINE_ENUM(PauseActions, language, rate, credit, contact, moregames, noads, policy, login, logout, rank, achievement,
    option, resume, retry, exit, tutorial)

enum class ShopActions { gatcha, reward };
ENGINE_ENUM(ShopActions, gatcha, reward)

enum class InGameActions { pause, shop, noads, shop_coin };
// The word noads also occurs among the title, option and pause actions. Only the event sent with
// it tells them apart.
ENGINE_ENUM(InGameActions, pause, shop, noads, shop_coin)

enum class TutorialTypes { stage, challenge, tutorial_stage, tutorial_endless, first_move, first_drop, first_merge,
    first_clear_64, first_clear_256 };
// These names also serve as tutorial flags, where they become part of a preference key. Renaming
// one would make its stored flag unfindable, and the player would count as not having seen that
// tutorial.
ENGINE_ENUM(TutorialTypes, stage, challenge, tutorial_stage, tutorial_endless, first_move, first_drop, first_merge,
    first_clear_64, first_clear_256)

enum class ResultActions { exit, revive, retry, next, skip, replay };
// Shared by three events: the clear and fail results of a stage and the result of a challenge.
ENGINE_ENUM(ResultActions, exit, revive, retry, next, skip, replay)

enum class ContinueTypes { coin, ad };
// Tells in STAGE_CONTINUE how the player went on, sent as its "name" parameter.
ENGINE_ENUM(ContinueTypes, coin, ad)

enum class BuyLocations { title, shop, ingame, result, slot, more };
// Passed as text to the purchase tracking, so these do not appear beside any value of EventNames.
ENGINE_ENUM(BuyLocations, title, shop, ingame, result, slot, more)
// clang-format on

} // namespace AnalyticHelper
