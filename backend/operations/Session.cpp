#include <algorithm>
#include <cctype>
#include <string>

#include "backend/operations/Operations.h"
#include "backend/wire/PlayerName.h"
#include "platform/base/Log.h"
#include "platform/base/text/Text.h"
#include "platform/io/Crypto.h"

namespace Backend::Operations {
namespace {

using namespace Engine;

constexpr size_t LONGEST_IDENTIFIER = 256;
/// Player ids, tokens and cipher texts all have at least this many characters.
constexpr size_t SHORTEST_SECRET = 32;

bool IsAlphanumeric(unsigned char c) {
    return c < 0x80 && std::isalnum(c);
}

/// Takes the name and the country that the ranking shows, and answers why the name was not taken, if it was not.
Json UpdateProfile(Call& call, Account& account, const std::string& playerId) {
    const PlayerName name(call.params.Text("playerName"), playerId);
    if (!name.shown.empty()) account.name = name.shown;
    if (account.name.empty()) account.name = "Player " + std::to_string(account.id);

    const std::string& country = call.params.Text("country");
    if (country.size() == 2 && std::ranges::all_of(country, IsAlphanumeric)) account.country = Text::ToUpper(country);

    // The sign-in goes on: the name comes from the player's account, where the game cannot change it.
    if (!name.refusal) return Json::object();
    return {{"nameRefused", {{"c", int(Code::MALFORMED)}, {"e", name.refusal}}}};
}

/// A report quotes earlier requests and replies, whose cipher texts hold the token and the player id.
std::string WithoutSecrets(std::string_view report) {
    const auto inCipherText = [](char c) { return IsAlphanumeric(c) || c == '-' || c == '_'; };
    std::string kept;
    for (auto at = report.begin(); at != report.end();) {
        const auto end = std::max(std::find_if_not(at, report.end(), inCipherText), at + 1);
        kept += size_t(end - at) < SHORTEST_SECRET ? std::string_view(at, end) : "[removed]";
        at = end;
    }
    return kept;
}

/// Refuses once the sender's address has added too many of something lately. A repeat that adds nothing new, such as
/// a sign-in sent again after its reply was lost, is never charged.
void Charge(Call& call, Allowance Allowances::*allowance, const char* reason) {
    Require(!call.allowances || (call.allowances->*allowance).Take(call.peer, call.now), Code::TOO_MANY, reason);
}

/// A client sends the token of its last sign-in. A store that knows the player but no longer knows that token, which it
/// issued, has lost what came after it, as one whose log and copy were both lost has.
void NoticeLostChanges(Call& call) {
    const std::string& lastToken = call.context.Text("hid");
    if (!call.settings.onStoreReplaced || lastToken.empty() || call.store.FindByToken(lastToken)) return;
    Engine::Log::Warning("The game's records no longer know the last sign-in: they have lost their latest changes");
    call.settings.onStoreReplaced(StoreRescue::Outcome::Behind);
}

/// The game says what the player wears when it knows, and is told it back when it does not, as after its preferences
/// were lost. What the account does not own is not kept.
Json KeepWorn(const Call& call, Account& account) {
    const auto keep = [&](const char* key, const std::vector<int>& owned, int& worn) {
        if (call.params.Text(key).empty()) return;
        const int id = call.params.Number(key);
        if (id == 0 || std::ranges::count(owned, id)) worn = id;
    };
    keep("wornSnake", account.snakes, account.wornSnake);
    keep("wornDeco", account.decos, account.wornDeco);

    Json worn = Json::object();
    if (account.wornSnake >= 0) worn["snake"] = account.wornSnake;
    if (account.wornDeco >= 0) worn["deco"] = account.wornDeco;
    return worn.empty() ? Json::object() : Json{{"worn", std::move(worn)}};
}

} // namespace

Json IssueToken(Call& call) {
    const std::string& playerId = call.params.Text("playerId");
    const std::string& wallet = call.params.Text("wallet");
    Require(!Text::Trim(playerId).empty(), Code::MALFORMED, "the player id is empty");
    Require(std::max(playerId.size(), wallet.size()) <= LONGEST_IDENTIFIER, Code::TOO_LARGE, "an id is too long");

    std::optional<Account> account = call.store.FindByPlayerId(playerId);
    if (account) NoticeLostChanges(call);
    if (!account) {
        Charge(call, &Allowances::newAccounts, "too many new accounts from this address; try again later");
        if (const ServerSettings& settings = call.settings; settings.hadAccount && settings.hadAccount(playerId)) {
            Engine::Log::Warning("A player who had an account is no longer in the game's records, and starts afresh");
            if (settings.onStoreReplaced) settings.onStoreReplaced(StoreRescue::Outcome::Afresh);
        }
        account = call.store.Create(playerId, call.rules.newAccount);
    }
    Json body = UpdateProfile(call, *account, playerId);
    if (!wallet.empty()) account->wallet = wallet;
    call.store.Save(*account);

    const std::string token = Crypto::Hex(Crypto::RandomBytes(32));
    call.store.AddToken(account->id, token, call.rules.keep.tokensPerAccount);
    body["token"] = token;
    return body;
}

Json Status(Call& call) {
    Account& account = call.account;
    Json body = UpdateProfile(call, account, call.context.Text("uid"));
    body.update(KeepWorn(call, account));
    // The player is back at the title, so the next start is a new one even if the last run was never ended.
    account.run.repeatable = false;

    body.update({{"tg", int(account.playedStage || account.lastCleared() > 0)},
                 {"te", int(account.playedEndless)},
                 {"eu", int(account.lastCleared() >= call.rules.endless.opensAfterStage)}});
    if (!call.rules.coinShop.empty()) body["freeCoin"] = call.Offer(call.rules.coinShop.front());
    body.update(CollectionFlags(call));
    body.update(StageRecords(account));
    body.update(SeasonRecords(call));
    return body;
}

Json Ping(Call&) {
    return Json::object();
}

Json KeepErrorReport(Call& call) {
    Require(!call.params.Text("log").empty(), Code::MALFORMED, "the report is empty");
    Charge(call, &Allowances::errorReports, "too many error reports from this address; try again later");
    const std::string report = WithoutSecrets(call.params.Text("log")).substr(0, call.rules.keep.errorReportBytes);
    return {{"id", call.store.AddErrorReport(call.now, report, call.rules.keep.errorReports)}};
}

} // namespace Backend::Operations
