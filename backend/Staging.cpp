/*
 * Writes and reads a server's store directly, without a request. Each public function does its
 * work in a single `WithStore` call, so its changes are committed together. `Change` and
 * `AddRivals` share `ChangeIn`, which takes the shorthands out of the changes before the rest is
 * read as account fields.
 */
#include "backend/Staging.h"

#include <string>

#include "backend/Server.h"

namespace Backend::Staging {
namespace {

constexpr int STAGED_CLEAR_TIME = 60'000;

/// Removes a key and answers its value, or null.
Json Take(Json& object, const char* key) {
    Json value = object.value(key, Json());
    object.erase(key);
    return value;
}

void ChangeIn(const Server& server, Store& store, std::string_view playerId, Json changes) {
    std::optional<Account> account = store.FindByPlayerId(playerId);
    if (!account) account = store.Create(playerId, server.rules().newAccount);

    if (const Json name = Take(changes, "name"); !name.is_null()) name.get_to(account->name);
    // Shortens as well as lengthens: with 12 stages cleared, 5 keeps the first five times and 15
    // adds three of 60,000 ms.
    if (const Json cleared = Take(changes, "cleared"); !cleared.is_null())
        account->stageTimes.resize(cleared.get<size_t>(), STAGED_CLEAR_TIME);
    if (const Json score = Take(changes, "seasonScore"); !score.is_null())
        store.ranking.Submit(server.currentSeason(), account->id, score.get<int>());
    if (Take(changes, "receiptsLost") == true) store.db.Run("DELETE FROM receipt WHERE account = ?", account->id);
    // A "stageTimes" given beside "cleared" wins, since it is laid on last.
    changes.get_to(*account);
    store.Save(*account);
}

} // namespace

void Change(Server& server, std::string_view playerId, Json changes) {
    server.WithStore([&](Store& store) { ChangeIn(server, store, playerId, std::move(changes)); });
}

// `score` runs with the server's lock held, so it must not call `Handle` or `WithStore`, which
// would lock the same mutex again.
void AddRivals(Server& server, int count, const std::function<int(int)>& score) {
    server.WithStore([&](Store& store) {
        for (int n = 1; n <= count; ++n)
            ChangeIn(server, store, "rival-" + std::to_string(n),
                     {{"name", "Rival " + std::to_string(n)}, {"seasonScore", score(n)}});
    });
}

std::string Dump(Server& server) {
    std::string text;
    server.WithStore([&](Store& store) {
        // Gives one row for each column of each table, so the dump goes column by column, not row
        // by row.
        auto column = store.db.Query(
            "SELECT t.name, c.name FROM sqlite_schema AS t, pragma_table_info(t.name) AS c WHERE t.type = 'table'");
        while (column.Next())
            for (auto row = store.db.Query("SELECT " + column.Text(1) + " FROM " + column.Text(0)); row.Next();)
                text += row.Text(0) + '\n';
    });
    return text;
}

} // namespace Backend::Staging
