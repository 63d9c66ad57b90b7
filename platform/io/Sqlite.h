#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// A thin layer over SQLite. Values reach a statement only as bound parameters.
///
///     Sqlite::Transaction transaction(db);
///     db.Run("UPDATE account SET coins = coins + ? WHERE id = ?", 10, id);
///     for (auto row = db.Query("SELECT name, coins FROM account"); row.Next();) Show(row.Text(0), row.Int(1));
///     transaction.Commit();
namespace Engine::Sqlite {

class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message, std::filesystem::path file = {})
        : std::runtime_error(message), code(code), file(std::move(file)) {}
    /// True when the file is damaged or is not a database, as against one that is locked, read-only or out of room.
    bool isCorruption() const;

    /// SQLite's primary result code.
    int code;
    /// The file at fault where it is not the database itself, but a file beside it such as its log.
    std::filesystem::path file;
};

/// Marks a parameter as bytes, not text.
struct Blob {
    std::string_view bytes;
};

/// The rows of a running query. It must not outlive its database.
class Rows {
public:
    enum class Type { Null, Integer, Real, Text, Blob };

    Rows(Rows&& other) noexcept;
    ~Rows();

    /// Moves to the next row, which at first is the first one. False when there is none.
    bool Next();

    Type TypeOf(int column) const;
    bool IsNull(int column) const { return TypeOf(column) == Type::Null; }
    int Int(int column) const { return static_cast<int>(Int64(column)); }
    int64_t Int64(int column) const;
    double Real(int column) const;
    /// The bytes of a text or a blob.
    std::string Text(int column) const;

    template <class T>
    T Get(int column) const {
        if constexpr (std::same_as<T, std::string>)
            return Text(column);
        else if constexpr (std::floating_point<T>)
            return static_cast<T>(Real(column));
        else
            return static_cast<T>(Int64(column));
    }

private:
    friend class Database;
    Rows(sqlite3_stmt* statement, std::vector<sqlite3_stmt*>& idle) : statement(statement), idle(&idle) {}

    void Bind(int index, std::nullopt_t);
    void Bind(int index, std::string_view text);
    void Bind(int index, Blob blob);
    void BindInteger(int index, int64_t value);
    void BindReal(int index, double value);
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) void Bind(int index, T value) {
        if constexpr (std::floating_point<T>)
            BindReal(index, value);
        else
            BindInteger(index, static_cast<int64_t>(value));
    }
    template <class T>
    void Bind(int index, const std::optional<T>& value) {
        value ? Bind(index, *value) : Bind(index, std::nullopt);
    }

    sqlite3_stmt* statement;
    /// Where the statement waits for its next use.
    std::vector<sqlite3_stmt*>* idle;
};

/// One connection, for one thread at a time. Every failure is thrown as `Error`. Statements are compiled once and kept.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// Creates the file when it is missing; ":memory:" needs none. Waits up to five seconds for another writer.
    /// Read-only, it leaves the file and its journals as they are, even a journal that it cannot read; and where no
    /// journal with anything in it stands beside the file, it reads the file alone, with no lock and adding no file
    /// beside it, so the file must not change while it is open.
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs any number of statements that take no parameters.
    void Execute(const std::string& script);

    /// Parameters are numbers, enumerations, texts, `Blob`, `std::nullopt` or optionals of those, and are copied.
    template <class... Args>
    [[nodiscard]] Rows Query(std::string_view sql, const Args&... args) {
        Rows rows = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, args), ...);
        return rows;
    }

    /// Runs one statement to its end and answers how many rows it changed.
    template <class... Args>
    int Run(std::string_view sql, const Args&... args) {
        return Finish(Query(sql, args...));
    }

    /// The first column of the first row; none when there is no row or it holds null.
    template <class T, class... Args>
    std::optional<T> Value(std::string_view sql, const Args&... args) {
        Rows rows = Query(sql, args...);
        if (!rows.Next() || rows.IsNull(0)) return std::nullopt;
        return rows.Get<T>(0);
    }

    int64_t lastInsertId() const;
    /// True when the file could only be opened for reading, as a file that may not be written is.
    bool isReadOnly() const;
    /// The database's file, or the log, shared-memory file or journal beside it, that may not be written: every change
    /// would fail on it. None when each can be written.
    std::optional<std::filesystem::path> UnwritableFile() const;
    /// Rows changed since the connection opened.
    int64_t totalChanges() const;

    /// False when a quick check finds damage anywhere in the file. It reads every page.
    bool IsWhole();
    /// The size of the database's file, or of what it would be with its log written into it.
    int64_t byteSize();
    /// Writes a copy of the whole database to `file` and checks it. The copy goes to a temporary name first, so that
    /// a crash or a failure leaves whatever was at `file` before, and nothing beside it. The copy is in rollback
    /// journal mode whatever this database's, so that it needs no room but its own, and neither does reading it.
    /// Throws a corruption `Error` when the copy is damaged, as it is when this database is.
    void CopyTo(const std::filesystem::path& file);

private:
    friend class Transaction;
    Rows Prepare(std::string_view sql);
    int Finish(Rows rows);

    /// As it was given.
    std::filesystem::path filePath;
    sqlite3* connection = nullptr;
    std::map<std::string, std::vector<sqlite3_stmt*>, std::less<>> idleStatements;
};

/// Takes the write lock at once, and rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
    bool committed = false;
};

/// Renames a closed database that cannot be read, with its journals, to a name that is free, and keeps only the newest
/// few set aside from that file (`AsideNames`). Answers that name.
std::string SetAside(const std::filesystem::path& file);
/// Renames whatever stands where a database's journal would and is not a file, as a folder might, since it keeps the
/// database from opening and can hold nothing of it.
void SetAsideStrayJournals(const std::filesystem::path& file);

} // namespace Engine::Sqlite
