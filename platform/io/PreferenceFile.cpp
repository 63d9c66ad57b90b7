/*
 * Keeps preferences in an SQLite table, read once by the constructor and then written by a thread
 * of its own. `Save` merges changes into `unsaved` under the mutex and wakes the writer, which
 * takes the whole batch and writes it with the mutex released. The database has no lock: the
 * constructor is done with it before the thread starts, and from then on only the writer uses it.
 * `Flush` waits until the writer is idle.
 */
#include "platform/io/PreferenceFile.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/io/DiskRoom.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

PreferenceFile::Value ReadPreference(const Sqlite::Rows& row, int column) {
    switch (row.TypeOf(column)) {
        case Sqlite::Rows::Type::Integer: return row.Int(column);
        case Sqlite::Rows::Type::Real: return row.Get<float>(column);
        case Sqlite::Rows::Type::Null: return std::numeric_limits<float>::quiet_NaN(); // As SQLite stores it.
        default: return row.Text(column);
    }
}

/// Damage, somebody else's tables, or a file that we may not read; not a folder that is read-only, full or busy.
bool IsUnreadable(const Sqlite::Error& error) {
    return error.isCorruption() || error.code == SQLITE_ERROR || error.code == SQLITE_CANTOPEN;
}

} // namespace

void PreferenceFile::Batch::Add(Batch later) {
    // Clearing makes all earlier changes pointless, so they are dropped. Setting a, then a batch
    // that clears and sets b, leaves a clear and b. Without a clear, the later value of a key
    // wins.
    if (later.clearsFirst) *this = {.clearsFirst = true};
    for (auto& [key, value] : later.changes) changes[key] = std::move(value);
}

PreferenceFile::PreferenceFile(fs::path path, Values& values) : file(std::move(path)) {
    try {
        fs::create_directories(fs::absolute(file).parent_path());
        Sqlite::SetAsideStrayJournals(file);
        try {
            values = Load();
        } catch (const Sqlite::Error& error) {
            // A new file would not help a disk that is full or read-only, so only an unreadable
            // file is replaced. The second `Load` is the last try: its errors go to the handlers
            // below.
            if (!IsUnreadable(error) || !fs::exists(file)) throw;
            SetAside(error.what());
            values = Load();
        }
    } catch (const Sqlite::Error& error) {
        throw std::runtime_error(DiskRoom::CannotSave(error.file.empty() ? file : error.file, error.what()));
    } catch (const std::exception& error) {
        throw std::runtime_error(DiskRoom::CannotSave(file, error.what()));
    }
    // Last, because the thread uses the database and the other members at once.
    writer = std::jthread([this](std::stop_token stop) { WriteWhenAsked(stop); });
}

PreferenceFile::~PreferenceFile() {
    Flush();
}

void PreferenceFile::Save(Batch batch) {
    const std::lock_guard lock(mutex);
    unsaved.Add(std::move(batch));
    // An empty batch, as `Flush` sends it, asks for another try if an earlier write failed, and
    // for nothing if all is saved.
    asked = !unsaved.empty();
    changed.notify_all();
}

bool PreferenceFile::Flush() {
    Save({});
    std::unique_lock lock(mutex);
    // Both are needed: `asked` is already false while the batch taken is still being written.
    // Whatever is unsaved afterwards has failed.
    changed.wait(lock, [this] { return !asked && !writing; });
    return unsaved.empty();
}

PreferenceFile::Values PreferenceFile::Load() {
    database = std::make_unique<Sqlite::Database>(file);
    // Named, where it is a log or a shared-memory file beside the database, which reading would fail on as well.
    if (const auto unwritable = database->UnwritableFile())
        throw Sqlite::Error(SQLITE_READONLY, "attempt to write a readonly database", *unwritable);
    // The check stops at the first problem, and answers "ok" if there is none.
    if (database->Value<std::string>("PRAGMA quick_check(1)") != "ok")
        throw Sqlite::Error(SQLITE_CORRUPT, "the file is damaged");
    database->Execute("CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    Values values;
    for (auto row = database->Query("SELECT key, value FROM preference"); row.Next();)
        values.emplace(row.Text(0), ReadPreference(row, 1));

    // The last statement writes, so a read-only or full folder shows now and not after an hour of play.
    database->Execute("PRAGMA journal_mode = WAL; PRAGMA user_version = 1");
    return values;
}

void PreferenceFile::SetAside(const std::string& reason) {
    // The connection has to close first, or it would hold on to the file while that is renamed.
    database.reset();
    const std::string aside = Sqlite::SetAside(file);
    setAside = true;
    Log::Warning("The saved preferences could not be read (" + reason + "). They were set aside as " + aside);
}

void PreferenceFile::WriteWhenAsked(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The wait answers the predicate even after a stop request, so a batch asked for by then is
    // still written before the loop ends.
    while (changed.wait(lock, stop, [this] { return asked; })) {
        Batch batch = std::exchange(unsaved, {});
        asked = false;
        writing = true;
        lock.unlock();
        const bool written = Write(batch);
        lock.lock();
        if (!written) {
            // The failed batch is the older one, so newer changes go on top: if a=1 failed and a=2
            // came meanwhile, a=2 stays. `asked` is not set here, so a full disk does not cause
            // endless retries.
            batch.Add(std::move(unsaved));
            unsaved = std::move(batch);
        }
        writing = false;
        changed.notify_all();
    }
}

bool PreferenceFile::Write(const Batch& batch) {
    try {
        // One transaction, so that a clear never reaches the disk without the changes that follow
        // it.
        Sqlite::Transaction transaction(*database);
        if (batch.clearsFirst) database->Run("DELETE FROM preference");
        for (const auto& [key, value] : batch.changes) {
            const auto store = [&, &key = key](const auto& held) {
                database->Run("REPLACE INTO preference VALUES (?, ?)", key, held);
            };
            // A key without a value is one to delete.
            if (value)
                std::visit(store, *value);
            else
                database->Run("DELETE FROM preference WHERE key = ?", key);
        }
        transaction.Commit();
        failing = false;
    } catch (const Sqlite::Error& error) {
        // Only the first of a row of failures is logged. A successful commit resets this.
        if (!failing)
            Log::Error("Progress could not be saved in " + file.string() + " (" + error.what() +
                       "). It will be tried again with the next change.");
        failing = true;
    }
    return !failing;
}

} // namespace Engine
