#include "platform/io/Sqlite.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <string_view>
#include <utility>

#include "platform/io/AsideNames.h"

namespace Engine::Sqlite {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

Error LastError(sqlite3* connection) {
    return Error(sqlite3_errcode(connection) & 0xff, sqlite3_errmsg(connection));
}

void CheckBinding(int code) {
    if (code != SQLITE_OK) throw Error(code, sqlite3_errstr(code));
}

/// What stands beside a database file while it is in use, or after a crash.
constexpr const char* SIDE_FILES[] = {"-wal", "-shm", "-journal"};

/// True when a log or a rollback journal with something in it stands beside the file: reading the file alone could
/// miss what is in it.
bool HasJournal(const std::filesystem::path& file) {
    std::error_code error;
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::filesystem::path journal = std::filesystem::path(file) += suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(journal, error))) continue;
        const auto size = std::filesystem::file_size(journal, error);
        if (error || size > 0) return true;
    }
    return false;
}

/// The path for a "file:" name, with every byte that a URI gives a meaning written as "%XX".
std::string UriPath(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri;
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || std::string_view("/-._~").find(char(c)) != std::string_view::npos) {
            uri += char(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        }
    }
    return uri;
}

/// Removes whatever stands beside a database file. A failure is of no matter, since what is left is not read.
void RemoveSideFiles(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : SIDE_FILES) std::filesystem::remove(std::filesystem::path(file) += suffix, ignored);
}

/// SQLite would take a null pointer for NULL, and an empty view may hold one.
const char* NotNull(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

} // namespace

bool Error::isCorruption() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

Rows::Rows(Rows&& other) noexcept : statement(std::exchange(other.statement, nullptr)), idle(other.idle) {}

Rows::~Rows() {
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    idle->push_back(statement);
}

bool Rows::Next() {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) throw LastError(sqlite3_db_handle(statement));
    return code == SQLITE_ROW;
}

Rows::Type Rows::TypeOf(int column) const {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return Type::Integer;
        case SQLITE_FLOAT: return Type::Real;
        case SQLITE_TEXT: return Type::Text;
        case SQLITE_BLOB: return Type::Blob;
        default: return Type::Null;
    }
}

int64_t Rows::Int64(int column) const {
    return sqlite3_column_int64(statement, column);
}

double Rows::Real(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string Rows::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

void Rows::Bind(int index, std::nullopt_t) {
    CheckBinding(sqlite3_bind_null(statement, index));
}

void Rows::Bind(int index, std::string_view text) {
    CheckBinding(sqlite3_bind_text64(statement, index, NotNull(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, Blob blob) {
    CheckBinding(sqlite3_bind_blob64(statement, index, NotNull(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

void Rows::BindInteger(int index, int64_t value) {
    CheckBinding(sqlite3_bind_int64(statement, index, value));
}

void Rows::BindReal(int index, double value) {
    CheckBinding(sqlite3_bind_double(statement, index, value));
}

Database::Database(const std::filesystem::path& file, Access access) : filePath(file) {
    // A read-only connection to a database in WAL mode would leave a log and a shared-memory file of its own beside
    // it, and room with them. With no log there is nothing that it could miss by reading the file alone.
    const bool alone = access == Access::ReadOnly && !HasJournal(file);
    const int flags = SQLITE_OPEN_NOMUTEX | (alone ? SQLITE_OPEN_URI : 0) |
                      (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const std::string name = alone ? "file:" + UriPath(file) + "?immutable=1" : file.string();
    if (sqlite3_open_v2(name.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        const Error error = LastError(connection);
        sqlite3_close(connection);
        throw error;
    }
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
}

Database::~Database() {
    for (const auto& [sql, statements] : idleStatements)
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    sqlite3_close(connection);
}

void Database::Execute(const std::string& script) {
    if (sqlite3_exec(connection, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw LastError(connection);
}

bool Database::isReadOnly() const {
    return sqlite3_db_readonly(connection, "main") == 1;
}

std::optional<std::filesystem::path> Database::UnwritableFile() const {
    if (isReadOnly()) return filePath;
    // SQLite opens a log or a shared-memory file that it may not write for reading only, and fails at the first change.
    for (const char* suffix : SIDE_FILES)
        if (const auto side = std::filesystem::path(filePath) += suffix;
            access(side.c_str(), F_OK) == 0 && access(side.c_str(), W_OK) != 0)
            return side;
    return std::nullopt;
}

int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(connection);
}

int64_t Database::totalChanges() const {
    return sqlite3_total_changes64(connection);
}

bool Database::IsWhole() {
    return Value<std::string>("PRAGMA quick_check(1)") == "ok";
}

int64_t Database::byteSize() {
    return Value<int64_t>("PRAGMA page_count").value_or(0) * Value<int64_t>("PRAGMA page_size").value_or(0);
}

void Database::CopyTo(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const fs::path temporary = fs::path(file) += ".new";
    // What a crash or a failure left there is of no use, and might not even be a database.
    const auto discard = [&] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        RemoveSideFiles(temporary);
    };
    discard();
    try {
        Database copy(temporary);
        // The copy needs no journal: a failure throws it away. Only a crash of the machine loses what has not reached
        // the disk, and the original is there anyway. The pages bring this database's header along, and with it WAL
        // mode if it is in it; held exclusively, the copy keeps its log's index in memory and not in a file beside
        // it, and it goes back to a rollback journal before it is checked, so that neither it nor a read of it later
        // needs a log or a shared-memory file.
        copy.Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        sqlite3_backup* backup = sqlite3_backup_init(copy.connection, "main", connection, "main");
        if (!backup) throw LastError(copy.connection);
        sqlite3_backup_step(backup, -1);
        if (const int code = sqlite3_backup_finish(backup); code != SQLITE_OK) throw Error(code, sqlite3_errstr(code));
        copy.Execute("PRAGMA journal_mode = DELETE");
        if (!copy.IsWhole()) throw Error(SQLITE_CORRUPT, "the copy is damaged");
    } catch (...) {
        discard();
        throw;
    }
    // A journal left beside the copy that this one replaces would be read as this one's.
    RemoveSideFiles(file);
    fs::rename(temporary, file);
}

Rows Database::Prepare(std::string_view sql) {
    auto entry = idleStatements.find(sql);
    if (entry == idleStatements.end()) entry = idleStatements.try_emplace(std::string(sql)).first;
    std::vector<sqlite3_stmt*>& idle = entry->second;

    sqlite3_stmt* statement = nullptr;
    if (!idle.empty()) {
        statement = idle.back();
        idle.pop_back();
    } else if (sqlite3_prepare_v3(connection, entry->first.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                  nullptr) != SQLITE_OK) {
        throw LastError(connection);
    }
    return Rows(statement, idle);
}

int Database::Finish(Rows rows) {
    while (rows.Next()) {
    }
    return sqlite3_changes(connection);
}

Transaction::Transaction(Database& database) : database(database) {
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // This fails only when SQLite has already rolled back by itself.
    if (!committed) sqlite3_exec(database.connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database.Run("COMMIT");
    committed = true;
}

std::string SetAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string aside = AsideNames::Next(file, SIDE_FILES).string();
    if (fs::exists(file)) fs::rename(file, aside);
    for (const char* suffix : SIDE_FILES)
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    AsideNames::Prune(file, SIDE_FILES);
    return aside;
}

void SetAsideStrayJournals(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    for (const char* suffix : SIDE_FILES) {
        const std::string journal = file.string() + suffix;
        std::error_code error;
        if (fs::exists(fs::symlink_status(journal, error)) && !fs::is_regular_file(journal, error)) {
            fs::rename(journal, AsideNames::Next(journal));
            AsideNames::Prune(journal);
        }
    }
}

} // namespace Engine::Sqlite
