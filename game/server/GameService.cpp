#include "game/server/GameService.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "framework/storage/device/DeviceUtil.h"
#include "game/model/GameData.h"
#include "game/server/ReplyFields.h"
#include "game/server/wire/Api.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Log.h"
#include "platform/io/Crypto.h"
#include "platform/scene/Time.h"

namespace GameService {
namespace {

using Engine::Json;

constexpr int DURATION_1M = 60;
constexpr double PING_INTERVAL = 10;
constexpr size_t REQUEST_ID_BYTES = 8;

/// From a player id to its token.
std::map<std::string, std::string> tokenCache;
/// What the last status that the server answered told it the player wears.
std::pair<std::optional<int>, std::optional<int>> toldWorn;
/// A ping before this moment sends nothing.
double lastPingTime = 0;

/// A named request that went unanswered even when sent again, and the id that it named itself with.
struct Unanswered {
    std::string request;
    std::string id;
};
std::optional<Unanswered> unanswered;

/// Reports a failure, or hands on a good reply's body.
Completion Answer(OnSuccess onBody, OnError onError) {
    return [onBody, onError](const Json& received) {
        if (const ResponseState state = GetResponseState(received); state != ResponseState::OK) {
            ReportError();
            return onError(state);
        }
        if (!received.at("body").is_object()) throw std::runtime_error("The reply's body is not a JSON object");
        onBody(received.at("body"));
    };
}

/// Hands on what needs no request. A handler that fails ends the call as one that failed on its way back would, and
/// what it failed on is not kept.
template <class Handler, class Value>
void HandOnAtOnce(const Handler& onSuccess, const Value& value, const OnError& onError, const char* cacheKey = "") {
    if (Engine::Log::Guard([&] { onSuccess(value); })) return;
    ClearCache(cacheKey);
    ReportError();
    onError(ResponseState::NETWORK_ERROR);
}

Completion RefreshFirst(OnSuccess onSuccess, OnError onError) {
    const OnSuccess refreshFirst = [onSuccess](const Json& body) {
        ParseResponse(body);
        onSuccess(body);
    };
    return Answer(refreshFirst, onError);
}

void Send(const char* path, const RequestBody& params, OnSuccess onSuccess, OnError onError,
          const char* cacheKey = "") {
    // Watching a video for it is still asking for the same purchase again; anything else moves on.
    if (std::string_view(path) != API_EP_ADS_PREPARE && std::string_view(path) != API_EP_ADS_VERIFY) unanswered.reset();
    Api(path, cacheKey, CreateForm(params, true), RefreshFirst(onSuccess, onError));
}

/// Sends what the player may ask for twice in a row and have it done twice, a purchase or a season's result, named by
/// an id ("rid") by which the server tells a repeat from a second request. One that went unanswered hands its id on to
/// the same request when that is the next, since the player who asks again after an error still wants the one that was
/// not heard of.
void SendNamed(const char* path, const RequestBody& params, OnSuccess onSuccess, OnError onError) {
    const std::string request = path + ("?" + token) + params.ToString();
    const std::string id = unanswered && unanswered->request == request
                               ? unanswered->id
                               : Engine::Crypto::Hex(Engine::Crypto::RandomBytes(REQUEST_ID_BYTES));
    unanswered.reset();
    const Completion answer = RefreshFirst(onSuccess, onError);
    Api(path, "", CreateForm(RequestBody(params).Add("rid", id), true), [request, id, answer](const Json& received) {
        if (received.empty()) unanswered = {request, id};
        answer(received);
    });
}

/// Hands on the reply kept for `path` when `isFresh` holds of it, and otherwise fetches one and keeps it.
template <class IsFresh>
void SendCached(const char* path, IsFresh isFresh, OnSuccess onSuccess, OnError onError) {
    const auto kept = cache.find(path);
    if (kept == cache.end() || !isFresh(kept->second)) return Send(path, {}, onSuccess, onError, path);
    // A copy, since the handler may drop the entry.
    HandOnAtOnce(onSuccess, Json(kept->second.body), onError, path);
}

auto HasTimeLeft(const char* part) {
    return [part](ResponseCache& kept) { return kept.CountDown(part); };
}

RequestBody Pid(int pid) {
    return RequestBody().Add("pid", pid);
}

RequestBody Stage(int stage) {
    return RequestBody().Add("stage", stage);
}

RequestBody FinishedPlay(const DReqGameResult& play) {
    return RequestBody()
        .Add("clear", int(play.clear))
        .Add("stage", play.stage)
        .Add("score", play.score)
        .Add("food", play.food)
        .Add("logd", play.logd)
        .Add("loge", play.loge)
        .Add("logi", play.logi);
}

void AdoptToken(const std::string& value) {
    // What was kept belongs to the account that is being left.
    if (value != token) cache.clear();
    StoreToken(value);
}

} // namespace

void Init() {
    isInitialized = true;
}

void GetToken(const std::string& playerId, const std::string& playerName, const std::string& wallet, OnText onSuccess,
              OnError onError) {
    if (const std::string known = tokenCache[playerId]; !known.empty()) {
        AdoptToken(known);
        return HandOnAtOnce(onSuccess, known, onError);
    }
    RequestBody params;
    params.Add("playerId", playerId).Add("playerName", playerName);
    params.Add("country", Tavrin::DeviceUtil::GetCountryCode()).Add("wallet", wallet);
    const OnSuccess keepToken = [playerId, onSuccess](const Json& body) {
        AdoptToken(ReplyFields::Text(body, "token"));
        tokenCache[playerId] = token;
        onSuccess(token);
    };
    Api(API_EP_TOKEN, "", CreateForm(params, false), Answer(keepToken, onError));
}

void GetStatus(const std::string& playerName, OnSuccess onSuccess, OnError onError) {
    const OnError forgetDeniedToken = [denied = token, onError](ResponseState state) {
        // The title answers a denial by asking for a token again, and must not be handed the same one for ever.
        if (state == ResponseState::ACCESS_DENIED)
            std::erase_if(tokenCache, [&](const auto& entry) { return entry.second == denied; });
        onError(state);
    };
    RequestBody params;
    params.Add("playerName", playerName).Add("country", Tavrin::DeviceUtil::GetCountryCode());
    // The account keeps what the player wears, for a device that has lost its preferences. A device that knows no
    // choice of its own says nothing, and takes the account's from the reply.
    const GameData& player = GameData::instance();
    const std::pair worn{player.GetChosenSnake(), player.GetChosenDeco()};
    if (worn.first) params.Add("wornSnake", *worn.first);
    if (worn.second) params.Add("wornDeco", *worn.second);
    const OnSuccess noteWorn = [worn, onSuccess](const Json& body) {
        onSuccess(body);
        // Where the game told nothing, what the reply made it wear is the account's already.
        const GameData& now = GameData::instance();
        toldWorn = {worn.first ? worn.first : now.GetChosenSnake(), worn.second ? worn.second : now.GetChosenDeco()};
    };
    Send(API_EP_STATUS, params, noteWorn, forgetDeniedToken);
}

bool HasUntoldWorn() {
    const GameData& player = GameData::instance();
    return toldWorn != std::pair{player.GetChosenSnake(), player.GetChosenDeco()};
}

void Ping(OnSuccess onSuccess, OnError onError) {
    if (Engine::Time::realNow() < lastPingTime) return HandOnAtOnce(onSuccess, Json(), onError);
    lastPingTime = Engine::Time::realNow() + PING_INTERVAL;
    Send(API_EP_PING, {}, onSuccess, onError);
}

void GetAttend(OnSuccess onSuccess, OnError onError) {
    SendCached(API_EP_ATTEND, HasTimeLeft("curr"), onSuccess, onError);
}

void GetCoins(OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GET_PROD_COIN, {}, onSuccess, onError);
}

void GetItems(RewardType cid, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GET_PROD_ITEM, RequestBody().Add("cid", int(cid)), onSuccess, onError);
}

void GetSnakes(OnSuccess onSuccess, OnError onError) {
    SendCached(API_EP_GET_PROD_SNAKE, HasTimeLeft("list"), onSuccess, onError);
}

void GetDecos(OnSuccess onSuccess, OnError onError) {
    SendCached(API_EP_GET_PROD_DECO, HasTimeLeft("list"), onSuccess, onError);
}

void GetGameContinue(OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GET_PROD_GAMECONTINUE, {}, onSuccess, onError);
}

void Purchase(int pid, OnSuccess onSuccess, OnError onError) {
    using namespace RewardTypeKey;
    const auto isIn = [pid](const std::vector<int>& family) { return std::ranges::count(family, pid) > 0; };
    if (isIn(RT_COINS)) return BuyCoin(pid, onSuccess, onError);
    if (isIn(RT_LIFES) || isIn(RT_TKETS)) return BuyItem(pid, onSuccess, onError);
    if (isIn(RT_SNAKES)) return BuySnake(pid, 0, onSuccess, onError);
    if (isIn(RT_DECOS)) return BuyDeco(pid, onSuccess, onError);
    if (isIn(RT_GAME_CONTINUES)) return GameContinue(pid, onSuccess, onError);
    if (isIn(RT_GAME_CLEARS)) return ClaimReward(pid, onSuccess, onError);
    if (isIn(RT_NOADS)) return BuyStoreProduct(pid, onSuccess, onError);
    onError(ResponseState::REQUEST_ERROR);
}

void BuyCoin(int pid, OnSuccess onSuccess, OnError onError) {
    SendNamed(API_EP_BUY_PROD_COIN, Pid(pid), onSuccess, onError);
}

void BuyItem(int pid, OnSuccess onSuccess, OnError onError) {
    SendNamed(API_EP_BUY_PROD_ITEM, Pid(pid), onSuccess, onError);
}

void BuySnake(int pid, int sid, OnSuccess onSuccess, OnError onError) {
    ClearCache(API_EP_GET_PROD_SNAKE);
    Send(API_EP_BUY_PROD_SNAKE, sid > 0 ? Pid(pid).Add("sid", sid) : Pid(pid), onSuccess, onError);
}

void BuyDeco(int pid, OnSuccess onSuccess, OnError onError) {
    ClearCache(API_EP_GET_PROD_DECO);
    Send(API_EP_BUY_PROD_DECO, Pid(pid), onSuccess, onError);
}

void GameContinue(int pid, OnSuccess onSuccess, OnError onError) {
    SendNamed(API_EP_GAME_CONTINUE, Pid(pid), onSuccess, onError);
}

void ClaimReward(int pid, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_CLAIM_REWARD, Pid(pid), onSuccess, onError);
}

void UseItem(int pid, OnSuccess onSuccess, OnError onError) {
    SendNamed(API_EP_USE_ITEM, Pid(pid), onSuccess, onError);
}

void BuyStoreProduct(int pid, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_IAP_BUY, Pid(pid), onSuccess, onError);
}

void ReportStorePurchase(const std::string& storeProductId, const std::string& receipt, OnSuccess onSuccess,
                         OnError onError) {
    Send(API_EP_IAP_BUY, RequestBody().Add("storeId", storeProductId).Add("receipt", receipt), onSuccess, onError);
}

void PrepareAds(int pid, OnText onSuccess, OnError onError) {
    Send(
        API_EP_ADS_PREPARE, Pid(pid), [onSuccess](const Json& body) { onSuccess(ReplyFields::Text(body, "payload")); },
        onError);
}

void VerifyAds(int pid, const std::string& payload, Engine::Action onSuccess, OnError onError) {
    Send(
        API_EP_ADS_VERIFY, Pid(pid).Add("payload", payload), [onSuccess](const Json&) { onSuccess(); }, onError);
}

void GameStart(int stage, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GAME_START, Stage(stage), onSuccess, onError);
}

void GameRetry(int stage, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GAME_RETRY, Stage(stage), onSuccess, onError);
}

void GameNext(int stage, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GAME_NEXT, Stage(stage), onSuccess, onError);
}

void GameFinish(const DReqGameResult& play, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GAME_FINISH, FinishedPlay(play), onSuccess, onError);
}

void GameExit(OnSuccess onSuccess, OnError onError) {
    Send(API_EP_GAME_EXIT, {}, onSuccess, onError);
}

void EndlessStart(int stage, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_ENDLESS_START, Stage(stage), onSuccess, onError);
}

void EndlessRetry(int stage, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_ENDLESS_RETRY, Stage(stage), onSuccess, onError);
}

void EndlessFinish(const DReqGameResult& play, OnSuccess onSuccess, OnError onError) {
    Send(API_EP_ENDLESS_FINISH, FinishedPlay(play), onSuccess, onError);
}

void EndlessExit(OnSuccess onSuccess, OnError onError) {
    Send(API_EP_ENDLESS_EXIT, {}, onSuccess, onError);
}

void GetRanks(OnSuccess onSuccess, OnError onError) {
    SendCached(
        API_EP_RANKS, [](const ResponseCache& kept) { return kept.IsYoungerThan(DURATION_1M); }, onSuccess, onError);
}

void GetSeasonResult(int mode, OnSuccess onSuccess, OnError onError) {
    SendNamed(API_EP_SEASON_RESULT, RequestBody().Add("mode", mode), onSuccess, onError);
}

} // namespace GameService
