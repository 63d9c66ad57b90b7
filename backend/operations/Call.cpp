/*
 * Holds what the operations share: paying for products and granting them, telling a repeated
 * request from a new one, and turning offers and holdings into JSON. All of it works on the call's
 * own `account` and its one `now`, so the stock and countdowns within a reply agree.
 */
#include "backend/operations/Call.h"

#include <algorithm>
#include <limits>

#include "platform/io/Crypto.h"

namespace Backend {
namespace {

/// What the client itself takes for "no limit".
constexpr int UNLIMITED_STOCK = 99999;

// With `since` 1000, a rule of 1800 seconds and `now` 1600, 1200 seconds remain; a `since` of 0
// gives 0.
Json RefillingItem(int amount, int64_t since, const Rules::Refill& rule, int64_t now) {
    return {{"amount", amount}, {"remainTime", since == 0 ? 0 : since + rule.seconds - now}};
}

} // namespace

void Call::Grant(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) account.Grant(reward, now);
}

void Call::Buy(const Product& product) {
    Require(Stock(product) > 0, Code::OUT_OF_TURN, "sold out for today");
    switch (product.price.payment) {
        case Payment::none: break;
        case Payment::coin: account.Spend(Good::coin, product.price.amount); break;
        case Payment::ruby: account.Spend(Good::ruby, product.price.amount); break;
        case Payment::cash: throw Refusal(Code::UNPAID, "it is sold in the store");
        case Payment::ad:
            Require(account.ad.pid == product.pid && account.ad.watched, Code::UNPAID, "no video was watched for it");
            // Clearing it lets one watched video pay for one purchase only.
            account.ad = {};
    }
    if (product.perDay > 0) {
        account.boughtToday.push_back(product.pid);
        account.shoppingDay = std::max(account.shoppingDay, Calendar::Day(now));
    }
    Grant(product.rewards);
}

// Ask once for each request: the first call stores the digest, so a second would take the same
// request for a repeat.
bool Call::IsRepeat() {
    std::string digest = NamedDigest();
    if (digest.empty()) return false;
    if (std::ranges::count(account.paidRequests, digest) > 0) return true;
    RememberLatest(account.paidRequests, std::move(digest));
    return false;
}

std::string Call::NamedDigest() const {
    if (params.Text("rid").empty()) return "";
    // With the token left out, a request sent again under a new token still matches.
    return Engine::Crypto::Hex(Engine::Crypto::Sha256(std::string(path) + '\n' + params.Joined("token")));
}

int Call::Stock(const Product& product) const {
    if (product.perDay == 0) return UNLIMITED_STOCK;
    // With 3 a day and 2 entries of its pid, 1 is left; more entries than `perDay` give 0, not a
    // negative count.
    return std::max(0, product.perDay - int(std::ranges::count(account.boughtToday, product.pid)));
}

Json Call::Offer(const Product& product) const {
    return ToWire(product, Stock(product), product.perDay > 0 ? Calendar::SecondsToNextDay(now) : 0);
}

Json Call::Listing(const Products& products) const {
    Json items = Json::array();
    for (const Product& product : products) items.push_back(Offer(product));
    return {{"remainTime", Calendar::SecondsToNextDay(now)}, {"items", std::move(items)}};
}

Json Call::Holdings() const {
    const int64_t adFree = std::clamp<int64_t>(account.adFreeUntil - now, 0, std::numeric_limits<int>::max());
    Json body;
    body["money"] = {{"coin", account.coins}, {"ruby", account.rubies}};
    body["items"][std::to_string(int(Good::life))] =
        RefillingItem(account.lives, account.livesSince, rules.lifeRefill, now);
    body["items"][std::to_string(int(Good::ticket))] =
        RefillingItem(account.tickets, account.ticketsSince, rules.ticketRefill, now);
    // `FOR_GOOD` is sent with 0 seconds, so a zero `remainTime` alone does not mean that the time
    // without ads has run out.
    body["noads"] = {{"purchased", int(adFree > 0)},
                     {"remainTime", account.adFreeUntil == Account::FOR_GOOD ? 0 : adFree}};
    body["snakes"] = account.snakes;
    body["decos"] = account.decos;
    body["hasAttendReward"] = int(Calendar::Day(now) > account.lastAttendedDay);
    return body;
}

} // namespace Backend
