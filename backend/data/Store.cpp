/*
 * Keeps accounts, tokens, receipts, play logs and error reports in one SQLite database. An
 * account's name and country have columns of their own, and its state is JSON text. Player ids,
 * tokens and receipts are hashed with SHA-256 on the way in and again for each lookup, so the
 * digests are compared and the originals never need to be read back. No method here begins a
 * transaction, so those that insert and then trim rely on the caller's to keep both steps
 * together.
 */
#include "backend/data/Store.h"

#include <sqlite3.h>

#include "platform/io/Crypto.h"

namespace Backend {
namespace {

using Engine::Crypto::Sha256;
using Engine::Sqlite::Blob;

// The cache is in KiB: 64 MiB keeps the rows that every ranking reply joins, and the accounts in play, in memory.
constexpr const char* STORE_SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -65536;
    CREATE TABLE IF NOT EXISTS account (
        id INTEGER PRIMARY KEY, player BLOB NOT NULL UNIQUE, name TEXT NOT NULL, country TEXT NOT NULL,
        state TEXT NOT NULL
            CHECK (min(state ->> 'coins', state ->> 'rubies', state ->> 'lives', state ->> 'tickets') >= 0));
    CREATE TABLE IF NOT EXISTS token (id INTEGER PRIMARY KEY, digest BLOB NOT NULL UNIQUE, account INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS token_by_account ON token (account);
    CREATE TABLE IF NOT EXISTS receipt (digest BLOB PRIMARY KEY, account INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS play_log (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, time INTEGER NOT NULL, summary TEXT NOT NULL, log BLOB);
    CREATE TABLE IF NOT EXISTS error_report (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, report TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS generation (id INTEGER PRIMARY KEY CHECK (id = 1), count INTEGER NOT NULL);
)";

// Reads columns by position, so each query passed here must select id, name, country and state in
// that order. No row gives no account.
std::optional<Account> ReadAccount(Engine::Sqlite::Rows row) {
    if (!row.Next()) return std::nullopt;
    // The JSON makes the whole account, so it comes first; the columns then have the last word on
    // id, name and country.
    Account account = Json::parse(row.Text(3)).get<Account>();
    account.id = row.Int64(0);
    account.name = row.Text(1);
    account.country = row.Text(2);
    return account;
}

} // namespace

Store::Store(const std::filesystem::path& file) : db(file) {
    // Now, and not at the first purchase.
    if (const auto unwritable = db.UnwritableFile())
        throw Engine::Sqlite::Error(SQLITE_READONLY, "attempt to write a readonly database", *unwritable);
    // Runs at each start: IF NOT EXISTS leaves existing tables as they are, so an edited column
    // definition does not reach an older file.
    db.Execute(STORE_SCHEMA);
    ranking.CreateTables();
}

std::optional<Account> Store::FindByPlayerId(std::string_view playerId) {
    return ReadAccount(
        db.Query("SELECT id, name, country, state FROM account WHERE player = ?", Blob{Sha256(playerId)}));
}

// An unknown token makes the inner SELECT null, which equals no id, so no account is found.
std::optional<Account> Store::FindByToken(std::string_view token) {
    return ReadAccount(
        db.Query("SELECT id, name, country, state FROM account WHERE id = (SELECT account FROM token WHERE digest = ?)",
                 Blob{Sha256(token)}));
}

Account Store::Create(std::string_view playerId, Account account) {
    db.Run("INSERT INTO account (player, name, country, state) VALUES (?, ?, ?, ?)", Blob{Sha256(playerId)},
           account.name, account.country, Json(account).dump());
    // Must directly follow the INSERT, since another insert on this connection would change the
    // answer.
    account.id = db.lastInsertId();
    return account;
}

// Replaces the whole state, so an account read before someone else's save would undo that save. A
// negative balance fails the table's CHECK.
void Store::Save(const Account& account) {
    db.Run("UPDATE account SET name = ?, country = ?, state = ? WHERE id = ?", account.name, account.country,
           Json(account).dump(), account.id);
}

void Store::AddToken(int64_t account, std::string_view token, int keep) {
    db.Run("INSERT INTO token (digest, account) VALUES (?, ?)", Blob{Sha256(token)}, account);
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. With `keep` 3 and ids 5, 8, 9
    // and 12, the newest three are skipped and 5 goes.
    db.Run("DELETE FROM token WHERE id IN (SELECT id FROM token WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
           account, keep);
}

std::optional<int64_t> Store::ReceiptOwner(std::string_view receipt) {
    return db.Value<int64_t>("SELECT account FROM receipt WHERE digest = ?", Blob{Sha256(receipt)});
}

// The digest is the primary key, so a receipt can be added only once, whichever account brings it.
void Store::AddReceipt(int64_t account, std::string_view receipt) {
    db.Run("INSERT INTO receipt VALUES (?, ?)", Blob{Sha256(receipt)}, account);
}

void Store::CountChange() {
    // The fixed id 1 makes every call after the first conflict, and so add one to the same row.
    db.Run("INSERT INTO generation VALUES (1, 1) ON CONFLICT (id) DO UPDATE SET count = count + 1");
}

void Store::AddPlayLog(int64_t account, int64_t time, const Json& summary, std::string_view log, PlayLogsKept keep) {
    db.Run("INSERT INTO play_log (account, time, summary, log) VALUES (?, ?, ?, ?)", account, time, summary.dump(),
           Blob{log});
    // Ages count from 1 at the newest, separately for refused and other logs, across all accounts.
    // A row goes only when it is both too old and outside its season's best: with `recent` 100 and
    // `topPerSeason` 10, age 101 stays at place 10 and goes at place 11.
    db.Run(R"(DELETE FROM play_log WHERE id IN (
                SELECT id FROM (
                    SELECT id, summary ->> 'refused' IS NOT NULL AS refused,
                           row_number() OVER (PARTITION BY summary ->> 'refused' IS NOT NULL ORDER BY id DESC) AS age,
                           CASE WHEN summary ->> 'season' IS NULL THEN NULL ELSE row_number() OVER (
                               PARTITION BY summary ->> 'season' ORDER BY summary ->> 'score' DESC, id) END AS place
                    FROM play_log)
                WHERE age > iif(refused, ?, ?) AND (place IS NULL OR place > ?)))",
           keep.refused, keep.recent, keep.topPerSeason);
}

int64_t Store::AddErrorReport(int64_t time, std::string_view report, int keep) {
    db.Run("INSERT INTO error_report (time, report) VALUES (?, ?)", time, report);
    const int64_t id = db.lastInsertId();
    // Ids rise by one and only the lowest are deleted, so subtraction finds the cut: id 120 with
    // `keep` 100 leaves 21 to 120.
    db.Run("DELETE FROM error_report WHERE id <= ?", id - keep);
    return id;
}

} // namespace Backend
