#pragma once

#include <string>

#include "game/server/ResponseState.h"
#include "game/server/products/DProduct.h"
#include "game/server/records/DGame.h"
#include "game/server/records/DReqGameResult.h"
#include "game/server/records/DSeason.h"
#include "game/server/records/Holdings.h"
#include "platform/base/Delegate.h"
#include "platform/base/Json.h"

/// The client of the game server. Every operation ends in its success handler, after the held records and the player
/// model were refreshed from the reply, or in its error handler, after an error report was started. A success handler
/// that throws is followed by the error handler. Without a network, and for a reply that is reused, the handler runs
/// before the operation returns.
namespace GameService {

/// Receives the reply's body. Read it with `ReplyFields`.
using OnSuccess = Engine::Delegate<void(const Engine::Json&)>;
using OnText = Engine::Delegate<void(const std::string&)>;
using OnError = Engine::Delegate<void(ResponseState)>;

inline constexpr const char* API_EP_TOKEN = "/api/token";
inline constexpr const char* API_EP_STATUS = "/api/status";
inline constexpr const char* API_EP_PING = "/api/ping";
inline constexpr const char* API_EP_ATTEND = "/api/attend";
inline constexpr const char* API_EP_GET_PROD_COIN = "/api/shop/coin/list";
inline constexpr const char* API_EP_BUY_PROD_COIN = "/api/shop/coin/buy";
inline constexpr const char* API_EP_GET_PROD_ITEM = "/api/shop/item/list";
inline constexpr const char* API_EP_BUY_PROD_ITEM = "/api/shop/item/buy";
inline constexpr const char* API_EP_GET_PROD_SNAKE = "/api/shop/snake/list";
inline constexpr const char* API_EP_BUY_PROD_SNAKE = "/api/shop/snake/buy";
inline constexpr const char* API_EP_GET_PROD_DECO = "/api/shop/deco/list";
inline constexpr const char* API_EP_BUY_PROD_DECO = "/api/shop/deco/buy";
inline constexpr const char* API_EP_GET_PROD_GAMECONTINUE = "/api/shop/continue/list";
inline constexpr const char* API_EP_GAME_START = "/api/game/start";
inline constexpr const char* API_EP_GAME_EXIT = "/api/game/exit";
inline constexpr const char* API_EP_GAME_FINISH = "/api/game/finish";
inline constexpr const char* API_EP_GAME_CONTINUE = "/api/game/continue";
inline constexpr const char* API_EP_GAME_RETRY = "/api/game/retry";
inline constexpr const char* API_EP_GAME_NEXT = "/api/game/next";
inline constexpr const char* API_EP_ENDLESS_START = "/api/endless/start";
inline constexpr const char* API_EP_ENDLESS_EXIT = "/api/endless/exit";
inline constexpr const char* API_EP_ENDLESS_FINISH = "/api/endless/finish";
inline constexpr const char* API_EP_ENDLESS_RETRY = "/api/endless/retry";
inline constexpr const char* API_EP_USE_ITEM = "/api/game/use";
inline constexpr const char* API_EP_RANKS = "/api/game/rank";
inline constexpr const char* API_EP_SEASON_RESULT = "/api/game/season";
inline constexpr const char* API_EP_CLAIM_REWARD = "/api/game/claim";
inline constexpr const char* API_EP_ADS_PREPARE = "/api/ads/prepare";
inline constexpr const char* API_EP_ADS_VERIFY = "/api/ads/verify";
inline constexpr const char* API_EP_IAP_BUY = "/api/iap/buy";
inline constexpr const char* API_EP_ERROR = "/api/error";

inline bool isInitialized = false;
/// Set from sending a request until its handler has returned. It is one flag, not a count: a request started inside a
/// handler flies with it cleared.
inline bool isBusy = false;
/// A credential: never show, log or copy it.
inline std::string token;
/// 0 when the last error report did not arrive.
inline int lastErrorLogId = 0;

// The server's records, refreshed in place by every reply that carries them.
inline DUserMoney money;
inline DUserItems items;
inline DNoAds noads;
inline DProduct freeCoinProd;
inline bool hasAttendReward = false;
inline bool hasSeasonResult = false;
inline DUserSnakes snakes;
inline DUserDecos decos;
inline int lastClear = 0;
inline DRecord record;
inline DSeason season;
inline DGame game;
inline DGameResult result;

void Init();
/// Refreshes the records whose keys `body` has. A malformed one is left as it was, with a warning.
void ParseResponse(const Engine::Json& body);
/// Drops the reply kept for an operation's path.
void ClearCache(const std::string& key);

/// Asks only once for each player id.
void GetToken(const std::string& playerId, const std::string& playerName, const std::string& wallet, OnText onSuccess,
              OnError onError);
void GetStatus(const std::string& playerName, OnSuccess onSuccess, OnError onError);
/// Whether the player has chosen what to wear since the last status that the server answered, which keeps it with the
/// account.
bool HasUntoldWorn();
/// Within ten seconds of the last one it sends nothing, and the body is null.
void Ping(OnSuccess onSuccess, OnError onError);
/// Asking is what grants today's reward. The reply is reused until the day is over.
void GetAttend(OnSuccess onSuccess, OnError onError);

void GetCoins(OnSuccess onSuccess, OnError onError);
void GetItems(RewardType cid, OnSuccess onSuccess, OnError onError);
/// These two replies are reused for as long as their list says.
void GetSnakes(OnSuccess onSuccess, OnError onError);
void GetDecos(OnSuccess onSuccess, OnError onError);
void GetGameContinue(OnSuccess onSuccess, OnError onError);

/// Calls the operation that sells `pid`. An id of no family is a `REQUEST_ERROR` at once. Whatever could be paid for
/// twice names itself with an id, so that the server takes it, sent again after a lost reply, for the same purchase.
void Purchase(int pid, OnSuccess onSuccess, OnError onError);
void BuyCoin(int pid, OnSuccess onSuccess, OnError onError);
void BuyItem(int pid, OnSuccess onSuccess, OnError onError);
/// `sid` is the snake that the player was shown, or 0.
void BuySnake(int pid, int sid, OnSuccess onSuccess, OnError onError);
void BuyDeco(int pid, OnSuccess onSuccess, OnError onError);
void GameContinue(int pid, OnSuccess onSuccess, OnError onError);
void ClaimReward(int pid, OnSuccess onSuccess, OnError onError);
void UseItem(int pid, OnSuccess onSuccess, OnError onError);
/// Names a store product without proof of payment, which our server refuses: see `ReportStorePurchase`.
void BuyStoreProduct(int pid, OnSuccess onSuccess, OnError onError);
/// Has the server credit what the platform's store sold. It is safe to repeat: a receipt counts once.
void ReportStorePurchase(const std::string& storeProductId, const std::string& receipt, OnSuccess onSuccess,
                         OnError onError);

/// Answers the payload that `VerifyAds` takes once the video was watched.
void PrepareAds(int pid, OnText onSuccess, OnError onError);
void VerifyAds(int pid, const std::string& payload, Engine::Action onSuccess, OnError onError);

void GameStart(int stage, OnSuccess onSuccess, OnError onError);
void GameRetry(int stage, OnSuccess onSuccess, OnError onError);
void GameNext(int stage, OnSuccess onSuccess, OnError onError);
void GameFinish(const DReqGameResult& play, OnSuccess onSuccess, OnError onError);
void GameExit(OnSuccess onSuccess, OnError onError);

void EndlessStart(int stage, OnSuccess onSuccess, OnError onError);
void EndlessRetry(int stage, OnSuccess onSuccess, OnError onError);
void EndlessFinish(const DReqGameResult& play, OnSuccess onSuccess, OnError onError);
void EndlessExit(OnSuccess onSuccess, OnError onError);

/// The reply is reused for a minute.
void GetRanks(OnSuccess onSuccess, OnError onError);
/// `mode` is 0 for the season that ended during the last run, and 1 for a result that is waiting. Asking is what pays
/// its reward, and tells the next waiting result the next time, so the request names itself as a purchase does.
void GetSeasonResult(int mode, OnSuccess onSuccess, OnError onError);

/// Sends the held records, the last requests and the screen history. Answers the report's id, or 0.
void ReportError(Engine::Delegate<void(int)> onComplete = nullptr);

} // namespace GameService
