#include "backend/data/StoreRescue.h"

#include <sqlite3.h>

#include <optional>

#include "platform/base/Log.h"

namespace Backend::StoreRescue {
namespace {

namespace fs = std::filesystem;
using Engine::Sqlite::Database;
using Engine::Sqlite::Error;

bool IsEmptyFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) == 0;
}

/// The generation of a store that is whole. Nothing is written, so a damaged store and its log stay as they were.
int64_t CheckedGeneration(const fs::path& file) {
    Database database(file, Database::Access::ReadOnly);
    if (!database.IsWhole()) throw Error(SQLITE_CORRUPT, "the file is damaged");
    // A store from before changes were counted.
    if (!database.Value<int>("SELECT 1 FROM sqlite_schema WHERE name = 'generation'")) return 0;
    return database.Value<int64_t>("SELECT count FROM generation").value_or(0);
}

/// The generation of a copy that is a database in one piece, with something in it. None for any other.
std::optional<int64_t> GoodCopy(const fs::path& copy) {
    std::error_code error;
    if (!fs::is_regular_file(copy, error) || IsEmptyFile(copy)) return std::nullopt;
    try {
        return CheckedGeneration(copy);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// A copy that is there but cannot be read is set aside, as any damaged file is, before another is written in its
/// place. Answers whether one was there: a store lost beside it was not new.
bool SetAsideDamagedCopy(const fs::path& copy) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(copy, error))) return false;
    if (fs::is_regular_file(copy, error) && !IsEmptyFile(copy)) {
        const std::string aside = Engine::Sqlite::SetAside(copy);
        Engine::Log::Warning("The last good copy of the game's records could not be read. It was set aside as " +
                             aside);
    }
    return true;
}

std::unique_ptr<Store> OpenChecked(const fs::path& file) {
    CheckedGeneration(file);
    return std::make_unique<Store>(file);
}

void Tell(Outcome& outcome, Outcome now, const Telling& tell) {
    outcome = now;
    if (tell) tell(now);
}

/// By way of a temporary name, so that a crash leaves either no store, and the copy comes again, or the whole copy.
std::unique_ptr<Store> BringBack(const fs::path& copy, const fs::path& file, Outcome& outcome, const Telling& tell) {
    const fs::path temporary = fs::path(file) += ".new";
    fs::copy_file(copy, temporary, fs::copy_options::overwrite_existing);
    Tell(outcome, Outcome::FromCopy, tell);
    fs::rename(temporary, file);
    return OpenChecked(file);
}

} // namespace

std::unique_ptr<Store> Open(const fs::path& file, const fs::path& copy, Outcome& outcome, const Telling& tell) {
    outcome = Outcome::Whole;
    std::error_code error;
    // A store that was lost, or emptied, with a copy left means damage; with no copy, a first launch.
    Engine::Sqlite::SetAsideStrayJournals(file);
    const std::optional<int64_t> copied = GoodCopy(copy);
    const bool copyLost = !copied && SetAsideDamagedCopy(copy);
    if (!fs::exists(fs::symlink_status(file, error)) || IsEmptyFile(file)) {
        if (copyLost) {
            Engine::Log::Warning("The game's records and their last good copy were both lost, so they start afresh");
            Tell(outcome, Outcome::Afresh, tell);
            // What is left of them, such as a log, cannot be read without them.
            Engine::Sqlite::SetAside(file);
            return std::make_unique<Store>(file);
        }
        if (!copied) return std::make_unique<Store>(file);
        if (fs::exists(file)) return Replace(file, copy, outcome, tell);
        Engine::Log::Warning("The game's records were missing. Their last good copy took their place");
        // A log that the lost file left behind would be read into the copy, and undo what the copy holds since.
        Engine::Sqlite::SetAside(file);
        return BringBack(copy, file, outcome, tell);
    }
    if (fs::is_regular_file(file, error)) {
        try {
            if (!copied || CheckedGeneration(file) >= *copied) return std::make_unique<Store>(file);
            Engine::Log::Warning("The game's records had lost their latest changes");
        } catch (const Error& failure) {
            if (!failure.isCorruption()) throw;
            Engine::Log::Warning("The game's records could not be read (" + std::string(failure.what()) + ")");
        }
    }
    return Replace(file, copy, outcome, tell);
}

std::unique_ptr<Store> Replace(const fs::path& file, const fs::path& copy, Outcome& outcome, const Telling& tell) {
    if (!GoodCopy(copy)) {
        Tell(outcome, Outcome::Afresh, tell);
        const std::string aside = Engine::Sqlite::SetAside(file);
        Engine::Log::Warning("The game's records were set aside as " + aside + ", and no good copy of them was left");
        return std::make_unique<Store>(file);
    }
    const std::string aside = Engine::Sqlite::SetAside(file);
    Engine::Log::Warning("The game's records were set aside as " + aside +
                         ", and their last good copy took their place");
    return BringBack(copy, file, outcome, tell);
}

} // namespace Backend::StoreRescue
