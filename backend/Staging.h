#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

namespace Backend {

class Server;

/// Arranges a server's state for journeys, tests and benchmarks. It works on the store, and no request leads here.
namespace Staging {

/// Lays `changes` over a player's account, which is made if need be. The keys are the fields of `Account`, and four
/// shorthands: "cleared" (that many stages, in a minute each), "seasonScore", "name", and "receiptsLost", with which
/// the server forgets the store receipts that it credited to the account, as it would with a lost file.
///
///     Staging::Change(server, id, {{"coins", 5000}, {"cleared", 12}, {"snakes", {101, 102}}});
void Change(Server& server, std::string_view playerId, Engine::Json changes);

/// Ranks `count` accounts in the running season. Rival n, counted from 1, is named "Rival n", has the player id
/// "rival-n" and scores `score(n)`.
void AddRivals(Server& server, int count, const std::function<int(int)>& score);

/// Every value of every row of every table, one a line: two dumps are equal exactly when nothing was stored.
std::string Dump(Server& server);

} // namespace Staging
} // namespace Backend
