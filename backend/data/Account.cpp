/*
 * Works out what an account holds from the time and rules it is handed, and leaves saving to the
 * caller. `Server::Perform` runs `CatchUp` before an operation, so that spending sees what the
 * wait has returned, and again after it.
 */
#include "backend/data/Account.h"

#include <algorithm>

#include "backend/data/Calendar.h"
#include "backend/data/Rules.h"
#include "backend/wire/Refusal.h"

namespace Backend {
namespace {

/// Leaves the client's 32-bit sums room to spare.
constexpr int64_t LARGEST_BALANCE = 999'999'999;

void Refill(int& amount, int64_t& since, const Rules::Refill& rule, int64_t now) {
    // A clock that was set back restarts the wait, so that it never lasts longer than one period.
    if (since == 0 || since > now) since = now;
    // With 600 seconds a piece, up to 5, an amount of 2 and `since` 1000, a `now` of 2300 returns
    // 2. `since` becomes 2200, which keeps the 100 seconds already waited. An amount above the
    // limit is left alone.
    const int64_t returned = std::min<int64_t>((now - since) / rule.seconds, std::max(0, rule.upTo - amount));
    amount += int(returned);
    since = amount >= rule.upTo ? 0 : since + returned * rule.seconds;
}

} // namespace

bool Account::Owns(const Reward& collectible) const {
    return std::ranges::count(collectible.good == Good::snake ? snakes : decos, collectible.id) > 0;
}

// The order of `products` decides, and each needs at least one reward, as only its first is looked
// at.
const Product* Account::FirstUnowned(const Products& products) const {
    for (const Product& product : products)
        if (!Owns(product.rewards.front())) return &product;
    return nullptr;
}

void Account::CatchUp(const Rules& rules, int64_t now) {
    Refill(lives, livesSince, rules.lifeRefill, now);
    Refill(tickets, ticketsSince, rules.ticketRefill, now);
    // An earlier day, after the clock was set back, keeps the list, so the daily limits still
    // hold.
    if (Calendar::Day(now) > shoppingDay) boughtToday.clear();
}

void Account::Grant(const Reward& reward, int64_t now) {
    switch (reward.good) {
        case Good::snake:
        case Good::deco:
            if (!Owns(reward)) (reward.good == Good::snake ? snakes : decos).push_back(reward.id);
            break;
        case Good::adFreeDays:
            if (reward.amount == 0) adFreeUntil = FOR_GOOD;
            // Adds to time still left: 7 days granted with 2 to go make 9. `FOR_GOOD` is skipped,
            // since adding to it would overflow.
            if (adFreeUntil != FOR_GOOD) adFreeUntil = std::max(adFreeUntil, now) + reward.amount * Calendar::DAY;
            break;
        case Good::revival: run.continues += reward.amount; break;
        default:
            int& balance = Balance(reward.good);
            balance = int(std::min(int64_t(balance) + reward.amount, LARGEST_BALANCE));
    }
}

void Account::Spend(Good good, int amount) {
    int& balance = Balance(good);
    Require(balance >= amount, Code::UNPAID, "the balance is too low");
    balance -= amount;
}

int& Account::Balance(Good good) {
    switch (good) {
        case Good::coin: return coins;
        case Good::ruby: return rubies;
        case Good::life: return lives;
        case Good::ticket: return tickets;
        // Not a `Refusal`, so `Server::Handle` logs it and answers with a server fault.
        default: throw std::logic_error(Engine::EnumName(good) + " is not a balance");
    }
}

} // namespace Backend
