#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Allowance.h"
#include "backend/RunSeeds.h"
#include "backend/ServerSettings.h"
#include "backend/data/Account.h"
#include "backend/data/Calendar.h"
#include "backend/data/Store.h"
#include "backend/wire/Wire.h"

namespace Backend {

/// How many of its latest requests of one kind that named themselves an account keeps. A client repeats a request at
/// once, so a few are enough, and they keep an account's record small.
inline constexpr size_t REMEMBERED_REQUESTS = 8;

/// Adds `entry` to the newest end of `latest`, and drops the oldest beyond `REMEMBERED_REQUESTS`.
template <class T>
void RememberLatest(std::vector<T>& latest, T entry) {
    latest.push_back(std::move(entry));
    if (latest.size() > REMEMBERED_REQUESTS) latest.erase(latest.begin());
}

/// One request, inside its transaction. An operation changes `account` freely: it is saved only if nothing throws.
struct Call {
    const ServerSettings& settings;
    const Rules& rules;
    const Calendar& calendar;
    Store& store;
    RunSeeds& runSeeds;
    std::string_view path;
    const Params& context;
    const Params& params;
    /// Unix seconds.
    const int64_t now;
    /// What a run's length is measured on: seconds that never run backwards while the server runs, counted from the
    /// wall clock at its start, so that across a restart they go on from the wall clock.
    const int64_t runClock;
    /// Whose token came with the request; blank for the operations that take none.
    Account account;
    /// A refusal that is answered once the request's changes are saved, for a refusal that must itself leave a mark.
    std::optional<Refusal> refusal;
    /// What the sender's address may still add, and that address: empty inside the game, which is never limited.
    Allowances* allowances = nullptr;
    std::string_view peer;

    int season() const { return calendar.Season(now); }

    void Grant(const std::vector<Reward>& rewards);
    /// Takes the price, or uses up the watched video, and grants the rewards.
    void Buy(const Product& product);
    /// Whether the request repeats one of the account's latest paid requests, whose reply may have been lost: the same
    /// path, the same id in "rid" and all else alike. One without an id is never a repeat, and one that is no repeat is
    /// remembered, with its changes. A repeat is to be answered as before, at no charge.
    bool IsRepeat();
    /// What tells the request from another that names itself with "rid": a digest of the path and of every parameter
    /// but the token. Empty for a request without an id, which is always one of its own.
    std::string NamedDigest() const;
    /// How many more times the account may buy it today.
    int Stock(const Product& product) const;
    /// The product as the account sees it now.
    Json Offer(const Product& product) const;
    /// A shop's "list".
    Json Listing(const Products& products) const;

    /// The records that every reply to a signed-in request carries.
    Json Holdings() const;
};

} // namespace Backend
