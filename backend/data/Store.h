#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backend/data/Account.h"
#include "backend/data/Ranking.h"
#include "platform/io/Sqlite.h"

namespace Backend {

/// The server's SQLite file. Whoever knows a player id or a token can play as that account, so both are stored only as
/// digests. It serves one thread at a time, inside that thread's transaction.
class Store {
public:
    /// Throws `Engine::Sqlite::Error` when the file cannot be opened, or only for reading.
    explicit Store(const std::filesystem::path& file);

    std::optional<Account> FindByPlayerId(std::string_view playerId);
    std::optional<Account> FindByToken(std::string_view token);
    /// Answers the account with its id.
    Account Create(std::string_view playerId, Account account);
    void Save(const Account& account);

    /// Forgets the account's oldest tokens beyond `keep`.
    void AddToken(int64_t account, std::string_view token, int keep);

    /// The account that a store receipt was credited to.
    std::optional<int64_t> ReceiptOwner(std::string_view receipt);
    void AddReceipt(int64_t account, std::string_view receipt);

    /// Counts a transaction that changed the store, in its table "generation": a store whose count is below that of
    /// its copy has lost its latest changes.
    void CountChange();

    /// How many play logs are kept. A summary with "refused" counts against `refused`, and one with "season" and
    /// "score" is kept while it is among the best `topPerSeason` of its season, whatever its age.
    struct PlayLogsKept {
        int recent = 0;
        int refused = 0;
        int topPerSeason = 0;
    };
    /// Forgets the oldest of each kind beyond what `keep` allows.
    void AddPlayLog(int64_t account, int64_t time, const Json& summary, std::string_view log, PlayLogsKept keep);
    /// Forgets the oldest entries beyond `keep`.
    int64_t AddErrorReport(int64_t time, std::string_view report, int keep);

    Engine::Sqlite::Database db;
    Ranking ranking{db};
};

} // namespace Backend
