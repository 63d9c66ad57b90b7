#pragma once

#include <optional>

#include "backend/operations/Call.h"

/// What each path does. An operation answers its own part of the reply's body, or throws `Refusal`.
namespace Backend::Operations {

// Session.cpp
Json IssueToken(Call& call);
Json Status(Call& call);
Json Ping(Call& call);
Json KeepErrorReport(Call& call);

// Shops.cpp
Json ListCoins(Call& call);
Json BuyCoins(Call& call);
Json ListItems(Call& call);
Json BuyItem(Call& call);
Json UseItem(Call& call);
Json ListSnakes(Call& call);
Json BuySnake(Call& call);
Json ListDecos(Call& call);
Json BuyDeco(Call& call);
/// The decoration that the account has gathered enough food for, or null.
const Product* OfferedDeco(const Call& call);
/// The product of `products` that the request names by "pid"; refuses an unknown one.
const Product& NamedProduct(const Call& call, const Products& products);

// Runs.cpp
Json StartStage(Call& call);
Json StartEndless(Call& call);
Json ListContinues(Call& call);
Json Continue(Call& call);
Json FinishStage(Call& call);
Json FinishEndless(Call& call);
Json ExitStage(Call& call);
Json ExitEndless(Call& call);
/// "lastClear" and "record".
Json StageRecords(const Account& account);

// Rewards.cpp
Json Attend(Call& call);
Json Claim(Call& call);
Json PrepareAd(Call& call);
Json VerifyAd(Call& call);
Json CreditReceipt(Call& call);
/// "cs" and "cd": whether a collection is complete and its reward still to be claimed.
Json CollectionFlags(const Call& call);
/// The video offer that follows the last run; none when that run earned no bonus.
std::optional<Product> RunBonus(const Call& call);

// Seasons.cpp
Json Ranks(Call& call);
Json SeasonResult(Call& call);
/// "season" and "hasSeasonResult".
Json SeasonRecords(Call& call);

} // namespace Backend::Operations
