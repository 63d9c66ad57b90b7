/*
 * Hands out rewards for attendance, completed collections, finished runs and store receipts, and
 * keeps the record of a video being watched. Each payout leaves a mark in the account or the
 * store, so a request sent again is answered without a second grant. For a video, PrepareAd stores
 * a product id with a fresh payload in the account, and VerifyAd marks that same record as
 * watched. The run bonus rests on the `bonusCoins` that scoring left in the account's run;
 * RunBonus turns them into a product, which Claim then buys.
 */
#include <algorithm>

#include "backend/operations/Operations.h"
#include "platform/io/Crypto.h"

namespace Backend::Operations {
namespace {

// Anything but `Good::deco` is taken as the snake collection, which needs the snakes of the shop
// and those won as prizes.
bool IsComplete(const Call& call, Good collection) {
    const Account& account = call.account;
    if (collection == Good::deco) return !account.FirstUnowned(call.rules.decorations);
    return !account.FirstUnowned(call.rules.snakeShop) && !account.FirstUnowned(call.rules.prizes);
}

bool IsPaid(const Call& call, Good collection) {
    return std::ranges::count(call.account.collectionsPaid, int(collection)) > 0;
}

Reward ClaimCollection(Call& call, Good collection) {
    const Reward& reward =
        collection == Good::deco ? call.rules.decoCollectionReward : call.rules.snakeCollectionReward;
    // Looked up before completeness, so a claim that was already paid gets the same answer again
    // and grants nothing.
    if (IsPaid(call, collection)) return reward;
    Require(IsComplete(call, collection), Code::LOCKED, "the collection is not complete");
    call.account.collectionsPaid.push_back(int(collection));
    call.Grant({reward});
    return reward;
}

Reward ClaimRunBonus(Call& call, int pid) {
    const std::optional<Product> bonus = RunBonus(call);
    Require(bonus && bonus->pid == pid, Code::LOCKED, "there is no such reward to claim");
    if (!call.account.run.bonusPaid) call.Buy(*bonus);
    // `bonusCoins` stays as it is, so RunBonus still finds the product and a repeated claim is
    // answered with the same reward; this flag alone keeps it from being bought twice.
    call.account.run.bonusPaid = true;
    return bonus->rewards.front();
}

// The first shop that holds the id decides, even when its product is out of stock or not paid by
// video. The run's bonus is considered only for an id that none of them holds.
bool IsSoldForVideo(const Call& call, int pid) {
    const Rules& rules = call.rules;
    for (const Products* shop :
         {&rules.coinShop, &rules.lifeShop, &rules.ticketShop, &rules.continues, &rules.decorations})
        if (const Product* product = FindProduct(*shop, pid))
            return product->price.payment == Payment::ad && call.Stock(*product) > 0;
    const std::optional<Product> bonus = RunBonus(call);
    return bonus && bonus->pid == pid;
}

/// Named by "storeId" or by "pid".
const Product& NamedStoreProduct(const Call& call) {
    const std::string& storeId = call.params.Text("storeId");
    const auto isNamed = [&](const Product& product) {
        // The coin shop may also hold packs paid for by video, so the payment is compared too: a
        // receipt can name only a cash product. The "pid" counts only when "storeId" is empty.
        return product.price.payment == Payment::cash &&
               (storeId.empty() ? product.pid == call.params.Number("pid") : product.storeId == storeId);
    };
    if (isNamed(call.rules.noAds)) return call.rules.noAds;
    const auto pack = std::ranges::find_if(call.rules.coinShop, isNamed);
    Require(pack != call.rules.coinShop.end(), Code::UNKNOWN, "no such product");
    return *pack;
}

} // namespace

Json Attend(Call& call) {
    Account& account = call.account;
    const auto& days = call.rules.attendance;
    // Compares calendar days, so a second call on the same day grants nothing. A missed day does
    // not set the count back.
    const bool isDue = Calendar::Day(call.now) > account.lastAttendedDay;
    if (isDue) {
        account.lastAttendedDay = Calendar::Day(call.now);
        ++account.daysAttended;
    }
    // Counts from zero and starts over after the last day: with 7 days listed, the 8th attendance
    // gives (8 - 1) % 7 = 0, the first day's reward. The `max` keeps a count of 0 from becoming a
    // huge index, and the list must not be empty.
    const size_t today = size_t(std::max(0, account.daysAttended - 1)) % days.size();
    if (isDue) call.Grant(days[today]);

    Json list = Json::array();
    for (const std::vector<Reward>& day : days) list.push_back(ToWire(day));
    return {{"list", std::move(list)},
            {"rewards", isDue ? ToWire(days[today]) : Json::array()},
            {"curr", {{"idx", today}, {"reward", int(isDue)}, {"remainTime", Calendar::SecondsToNextDay(call.now)}}}};
}

Json CollectionFlags(const Call& call) {
    const auto isDue = [&](Good collection) { return int(IsComplete(call, collection) && !IsPaid(call, collection)); };
    return {{"cs", isDue(Good::snake)}, {"cd", isDue(Good::deco)}};
}

std::optional<Product> RunBonus(const Call& call) {
    const Run& run = call.account.run;
    if (run.bonusCoins <= 0) return std::nullopt;
    // Built anew at each call from the run, as the amount is not a fixed entry of the rules.
    return Product{.pid = run.isEndless() ? call.rules.bonus.endlessPid : call.rules.bonus.stagePid,
                   .price = {Payment::ad},
                   .rewards = {{Good::coin, run.bonusCoins}}};
}

Json Claim(Call& call) {
    const int pid = call.params.Number("pid");
    // The ids equal to these two `Good` values stand for the collections; any other id is tried as
    // the run's bonus.
    const bool isCollection = Good(pid) == Good::snake || Good(pid) == Good::deco;
    Json body = {{"reward", ToWire(isCollection ? ClaimCollection(call, Good(pid)) : ClaimRunBonus(call, pid))}};
    // Read after the claim, so the flag of a collection just paid is already 0.
    body.update(CollectionFlags(call));
    return body;
}

Json PrepareAd(Call& call) {
    const int pid = call.params.Number("pid");
    Require(IsSoldForVideo(call, pid), Code::UNKNOWN, "no video is on offer for it");
    // Replaces the whole record: a payload handed out earlier no longer matches in VerifyAd.
    call.account.ad = {pid, Engine::Crypto::Hex(Engine::Crypto::RandomBytes(16))};
    return {{"payload", call.account.ad.payload}};
}

Json VerifyAd(Call& call) {
    AdView& ad = call.account.ad;
    // An account with no payload is turned away first, or an empty "payload" would match it.
    Require(!ad.payload.empty() && ad.payload == call.params.Text("payload") && ad.pid == call.params.Number("pid"),
            Code::OUT_OF_TURN, "the payload is unknown or used up");
    ad.watched = true;
    return Json::object();
}

Json CreditReceipt(Call& call) {
    const Product& product = NamedStoreProduct(call);
    const std::string& receipt = call.params.Text("receipt");
    // There is no real store to ask, so every receipt is a test receipt.
    Require(call.settings.acceptTestReceipts && !receipt.empty(), Code::UNPAID, "the receipt is not accepted");
    // A receipt already credited to this account skips the grant but still gets the full reply, as
    // after a lost one.
    if (const auto owner = call.store.ReceiptOwner(receipt)) {
        Require(owner == call.account.id, Code::OUT_OF_TURN, "the receipt was credited to another account");
    } else {
        call.store.AddReceipt(call.account.id, receipt);
        call.Grant(product.rewards);
    }
    return {{"list", call.Listing(call.rules.coinShop)}, {"rewards", ToWire(product.rewards)}};
}

} // namespace Backend::Operations
