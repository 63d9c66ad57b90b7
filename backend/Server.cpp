#include "backend/Server.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <utility>

#include "backend/operations/Operations.h"
#include "platform/base/Log.h"
#include "platform/base/WallClock.h"
#include "platform/io/DiskRoom.h"

namespace Backend {
namespace {

using namespace Operations;

struct Route {
    Json (*operation)(Call&);
    bool needsToken = true;
};

const std::map<std::string_view, Route> ROUTES = {
    {"/api/token", {.operation = IssueToken, .needsToken = false}},
    {"/api/error", {.operation = KeepErrorReport, .needsToken = false}},
    {"/api/status", {Status}},
    {"/api/ping", {Ping}},
    {"/api/attend", {Attend}},
    {"/api/shop/coin/list", {ListCoins}},
    {"/api/shop/coin/buy", {BuyCoins}},
    {"/api/shop/item/list", {ListItems}},
    {"/api/shop/item/buy", {BuyItem}},
    {"/api/shop/snake/list", {ListSnakes}},
    {"/api/shop/snake/buy", {BuySnake}},
    {"/api/shop/deco/list", {ListDecos}},
    {"/api/shop/deco/buy", {BuyDeco}},
    {"/api/shop/continue/list", {ListContinues}},
    {"/api/game/start", {StartStage}},
    {"/api/game/retry", {StartStage}},
    {"/api/game/next", {StartStage}},
    {"/api/game/continue", {Continue}},
    {"/api/game/finish", {FinishStage}},
    {"/api/game/exit", {ExitStage}},
    {"/api/endless/start", {StartEndless}},
    {"/api/endless/retry", {StartEndless}},
    {"/api/endless/finish", {FinishEndless}},
    {"/api/endless/exit", {ExitEndless}},
    {"/api/game/use", {UseItem}},
    {"/api/game/rank", {Ranks}},
    {"/api/game/season", {SeasonResult}},
    {"/api/game/claim", {Claim}},
    {"/api/ads/prepare", {PrepareAd}},
    {"/api/ads/verify", {VerifyAd}},
    {"/api/iap/buy", {CreditReceipt}},
};

/// Adds the keys of `more`, or replaces their values. An object's keys live in one vector, which copies every value in
/// it when it grows, so the two are moved into a vector with room for both.
Json Merge(Json body, Json more) {
    Json merged = Json::object();
    Json::object_t& keys = merged.get_ref<Json::object_t&>();
    keys.reserve(body.size() + more.size());
    if (body.is_object())
        for (auto& [key, value] : body.get_ref<Json::object_t&>()) keys.emplace_back(key, std::move(value));
    for (auto& [key, value] : more.get_ref<Json::object_t&>()) {
        const auto same =
            std::ranges::find(keys, key, [](const auto& entry) -> const std::string& { return entry.first; });
        if (same != keys.end())
            same->second = std::move(value);
        else
            keys.emplace_back(key, std::move(value));
    }
    return merged;
}

/// "1.10.2" as numbers that compare in the right order; what is missing counts as 0.
std::array<unsigned, 3> VersionNumbers(const std::string& version) {
    std::array<unsigned, 3> numbers{};
    std::sscanf(version.c_str(), "%9u.%9u.%9u", &numbers[0], &numbers[1], &numbers[2]);
    return numbers;
}

} // namespace

Server::Server(ServerSettings chosen)
    : settings(std::move(chosen)),
      wire(settings.cipherKey),
      calendar(settings.rules.seasons),
      allowances{Allowance(settings.limits.newAccountsPerHour), Allowance(settings.limits.errorReportsPerHour)},
      store(OpenStore()),
      runSeeds(settings.seed) {}

std::string Server::Handle(std::string_view path, std::string_view form, std::string_view peer) {
    try {
        Require(Serves(path), Code::UNKNOWN, "no such operation");
        const Request request = wire.Read(form);
        try {
            return wire.Accept(Perform(path, request, peer));
        } catch (const Engine::Sqlite::Error& error) {
            // The request changed nothing, so it may go again on the store that took the damaged one's place.
            if (!error.isCorruption() || !ReplaceStore(error)) throw;
            return wire.Accept(Perform(path, request, peer));
        }
    } catch (const Refusal& refusal) {
        return Wire::Refuse(refusal);
    } catch (const std::exception& error) {
        Engine::Log::Error("The server failed at " + std::string(path) + ": " + error.what());
        return Wire::Refuse({Code::SERVER_FAULT, "the server failed"});
    }
}

bool Server::Serves(std::string_view path) {
    return ROUTES.contains(path);
}

Json Server::Perform(std::string_view path, const Request& request, std::string_view peer) {
    const Route& route = ROUTES.at(path);
    // An outdated client may still say what went wrong.
    Require(
        route.operation == KeepErrorReport || VersionNumbers(request.version) >= VersionNumbers(rules().minimumVersion),
        Code::OLD_CLIENT, "the client must be updated");

    Json body;
    std::optional<Refusal> refusal;
    WithStore([&](Store&) {
        const int64_t now = Engine::WallClock::UnixSeconds();
        Call call{settings, rules(),         calendar,       *store, runSeeds,
                  path,     request.context, request.params, now,    RunClock()};
        call.allowances = &allowances;
        call.peer = peer;
        if (!route.needsToken) {
            body = route.operation(call);
            return;
        }
        const std::optional<Account> stored = store->FindByToken(request.params.Text("token"));
        Require(stored.has_value(), Code::BAD_TOKEN, "the token is unknown");
        call.account = *stored;
        call.account.CatchUp(rules(), now);
        body = route.operation(call);
        // Once more, to start the wait for whatever was spent.
        call.account.CatchUp(rules(), now);
        if (call.account != *stored) store->Save(call.account);
        body = Merge(std::move(body), call.Holdings());
        refusal = call.refusal;
    });
    if (refusal) throw *refusal;
    return body;
}

void Server::WithStore(const std::function<void(Store&)>& work) {
    const std::lock_guard lock(mutex);
    const int64_t changes = store->db.totalChanges();
    Engine::Sqlite::Transaction transaction(store->db);
    work(*store);
    const bool changed = store->db.totalChanges() != changes;
    if (changed && !settings.lastGoodCopy.empty()) store->CountChange();
    transaction.Commit();
    if (changed) CopyStore();
}

void Server::KeepCopy() {
    const std::lock_guard lock(mutex);
    CopyStore();
}

std::unique_ptr<Store> Server::OpenStore() {
    if (settings.lastGoodCopy.empty()) return std::make_unique<Store>(settings.database);
    StoreRescue::Outcome outcome{};
    return StoreRescue::Open(settings.database, settings.lastGoodCopy, outcome, settings.onStoreReplaced);
}

void Server::CopyStore() {
    if (settings.lastGoodCopy.empty()) return;
    try {
        // The copy takes the room of a second store until it replaces the last one. On a disk with too little left,
        // it would take what the game's other files need for their next changes.
        const uintmax_t needed = uintmax_t(store->db.byteSize()) + settings.copySpareRoom;
        const auto room = Engine::DiskRoom::Of(std::filesystem::absolute(settings.lastGoodCopy).parent_path());
        if (room && room->available < needed)
            throw std::runtime_error("the disk at " + room->mountPoint.string() + " has " + room->availableText() +
                                     " free, and a copy needs " +
                                     Engine::DiskRoom{.available = needed}.availableText());
        // Whatever stands in the copy's place and is not one, such as a folder, is not written over.
        if (std::filesystem::exists(settings.lastGoodCopy) && !std::filesystem::is_regular_file(settings.lastGoodCopy))
            Engine::Sqlite::SetAside(settings.lastGoodCopy);
        store->db.CopyTo(settings.lastGoodCopy);
        copyFailing = false;
    } catch (const std::exception& error) {
        // The last good copy stays as it was; a damaged store shows at its next use, or at the next start.
        if (!std::exchange(copyFailing, true))
            Engine::Log::Warning("No copy of the game's records could be kept (" + std::string(error.what()) + ")");
    }
}

bool Server::ReplaceStore(const Engine::Sqlite::Error& damage) {
    if (settings.lastGoodCopy.empty()) return false;
    Engine::Log::Warning("The game's records were found damaged in use (" + std::string(damage.what()) + ")");
    const std::lock_guard lock(mutex);
    store.reset();
    StoreRescue::Outcome outcome{};
    try {
        store = StoreRescue::Replace(settings.database, settings.lastGoodCopy, outcome, settings.onStoreReplaced);
    } catch (const std::exception&) {
        // Whatever the folder let be done, the server goes on with what is there.
        store = std::make_unique<Store>(settings.database);
        throw;
    }
    return true;
}

int64_t Server::RunClock() const {
    const auto clock = startedAt + std::chrono::duration_cast<Engine::WallClock::TimePoint::duration>(
                                       Engine::WallClock::Steady() - steadyStart);
    return std::chrono::floor<std::chrono::seconds>(clock.time_since_epoch()).count();
}

int Server::currentSeason() const {
    return calendar.Season(Engine::WallClock::UnixSeconds());
}

} // namespace Backend
