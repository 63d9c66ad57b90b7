/*
 * Tests what is kept on disk: SQLite databases and their copies, preferences saved in such a
 * database, plain files in the data folder, and the lock on that folder. The tests work in
 * temporary folders and mostly judge by what is found on disk afterwards, often through a second
 * connection that sees only committed data. Failures are made for real, with damaged files, a
 * trigger that refuses a row, a limit on file size and links that lead out of the folder.
 * Preferences and the data path are shared by the whole process, so each test sets them before
 * use, and the preferences fixture closes its store at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <set>

#include "platform/base/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/FolderLock.h"
#include "platform/io/Preferences.h"
#include "platform/io/Sqlite.h"
#include "platform/scene/Application.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

TEST(Sqlite, BindsValuesNestsQueriesAndRollsBack) {
    Sqlite::Database db(":memory:");
    db.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value)");
    const char* insert = "INSERT INTO t (value) VALUES (?)";
    db.Run(insert, "'); DROP TABLE t; --");
    db.Run(insert, Sqlite::Blob{"a\0b"s});
    // A default string_view has a null data pointer and must still be stored as empty text, while
    // the empty optional below becomes NULL.
    db.Run(insert, std::string_view());
    db.Run(insert, std::optional<int>());
    {
        // Ends without a commit, so the four deleted rows must be back when the block is left.
        Sqlite::Transaction abandoned(db);
        EXPECT_EQ(db.Run("DELETE FROM t"), 4);
    }

    const char* select = "SELECT value FROM t WHERE id >= ?";
    std::vector<std::optional<std::string>> values;
    // The same SQL text runs again inside the loop that is still stepping through it, and must not
    // disturb the outer rows. Asking for ids from 1, 2, 3 and 4 on yields each row in turn.
    for (auto row = db.Query(select, 1); row.Next();)
        values.push_back(db.Value<std::string>(select, values.size() + 1));
    EXPECT_THAT(values, testing::ElementsAre("'); DROP TABLE t; --", "a\0b"s, "", std::nullopt));
    EXPECT_THROW(db.Run("INSERT INTO t VALUES (1, 1)"), Sqlite::Error);
}

TEST(Sqlite, ACopyIsWholeOrNotThereAndReadingLeavesADamagedLogAsItWas) {
    const TempFolder folder;
    const fs::path file = folder.path() / "a.db", copy = folder.path() / "a.db.copy";
    {
        Sqlite::Database db(file);
        db.Execute("PRAGMA journal_mode = WAL; CREATE TABLE t (value); INSERT INTO t VALUES (1)");
        db.CopyTo(copy);
        EXPECT_EQ(Sqlite::Database(copy).Value<int>("SELECT value FROM t"), 1);

        // What a copy cut short left is replaced; a damaged database makes no copy, and the last one stays.
        folder.Write("a.db.copy.new", "cut sho");
        db.Run("UPDATE t SET value = 2");
        db.CopyTo(copy);
        EXPECT_EQ(Sqlite::Database(copy).Value<int>("SELECT value FROM t"), 2);
        const fs::path damaged = folder.Write("damaged.db", std::string(4096, 'x'));
        // The source cannot be read, so the attempt must fail without touching the good copy
        // already there.
        EXPECT_THROW(Sqlite::Database(damaged).CopyTo(copy), Sqlite::Error);
        EXPECT_EQ(Sqlite::Database(copy).Value<int>("SELECT value FROM t"), 2);
        EXPECT_FALSE(fs::exists(folder.path() / "a.db.copy.new"));
    }
    // Closing the last connection folds the log into the database and removes it, so this text is
    // the only log present. An ordinary opening could discard it as invalid, which would destroy
    // what a later rescue might need.
    const fs::path log = folder.Write("a.db-wal", "a log that cannot be read");
    EXPECT_TRUE(Sqlite::Database(file, Sqlite::Database::Access::ReadOnly).IsWhole());
    EXPECT_EQ(Files::Read(log), "a log that cannot be read");
}

namespace {

/// The names in a folder.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

/// Lets no file of this process grow beyond `bytes` while it lives, as a nearly full disk would.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, so this must come before the limit is set.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Lowers only the soft limit. The hard one stays, since an ordinary process could not
        // raise it again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        // Lifts the limit before the old handler returns, so that no write in between can end the
        // process.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    void (*oldHandler)(int);
};

} // namespace

TEST(Sqlite, ACopyOfALoggedDatabaseNeedsNoRoomButItsOwn) {
    const TempFolder folder;
    const fs::path file = folder.path() / "a.db", copy = folder.path() / "a.db.copy";
    Sqlite::Database db(file);
    db.Execute("PRAGMA journal_mode = WAL; CREATE TABLE t (value); INSERT INTO t VALUES (randomblob(12000))");
    // Taken while the database is open, so its log and shared-memory file count among the names.
    const std::set<std::string> live = NamesIn(folder.path());
    {
        // A shared-memory file takes 32 KB, more than the whole copy.
        const FileSizeLimit limit(db.byteSize() + 4096);
        db.CopyTo(copy);
    }
    std::set<std::string> expected = live;
    expected.insert("a.db.copy");
    EXPECT_EQ(NamesIn(folder.path()), expected);
    // Bytes 18 and 19 of an SQLite header are the write and read versions: 1 means a rollback
    // journal and 2 a write-ahead log. A copy marked 2 would normally need a log and shared memory
    // as soon as it is opened.
    EXPECT_EQ(Files::Read(copy)->substr(18, 2), "\1\1") << "the copy's header asks for a rollback journal";

    // Reading it, or the logged database itself with no log beside it, adds nothing either.
    EXPECT_TRUE(Sqlite::Database(copy, Sqlite::Database::Access::ReadOnly).IsWhole());
    const fs::path alone = folder.path() / "alone.db";
    // Moves all that the log holds into the main file, so that copying this one file takes the
    // whole database.
    db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    fs::copy_file(file, alone);
    EXPECT_EQ(Files::Read(alone)->substr(18, 2), "\2\2");
    EXPECT_EQ(Sqlite::Database(alone, Sqlite::Database::Access::ReadOnly).Value<int>("SELECT count(*) FROM t"), 1);
    expected.insert("alone.db");
    EXPECT_EQ(NamesIn(folder.path()), expected);

    // A copy that runs out of room leaves nothing behind, and what stood beside the copy it replaces goes.
    folder.Write("a.db.copy-wal", "");
    // SQLite finds a journal by its name alone, so one left from an older copy could be played
    // back into the new one.
    folder.Write("a.db.copy-journal", "a journal of another copy");
    {
        // The blob alone has 12,000 bytes, so a copy limited to 8192 must fail partway.
        const FileSizeLimit limit(8192);
        EXPECT_THROW(db.CopyTo(copy), Sqlite::Error);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "a.db.copy.new"));
    db.CopyTo(copy);
    EXPECT_EQ(NamesIn(folder.path()), expected);
}

class PreferencesOnDisk : public testing::Test {
protected:
    // Runs before the members are destroyed, so the store is closed while its folder still exists.
    ~PreferencesOnDisk() override { Preferences::Close(); }

    // Opens a connection of its own, so it counts what has reached the file and not what
    // Preferences still holds in memory.
    int SavedCount() const { return Sqlite::Database(file).Value<int>("SELECT count(*) FROM preference").value(); }

    TempFolder folder;
    const fs::path file = folder.path() / "preferences.db";
};

TEST_F(PreferencesOnDisk, ValuesKeepTheirTypesAcrossARestart) {
    // A missing file is no damaged one.
    EXPECT_FALSE(Preferences::Open(file));
    EXPECT_FALSE(Preferences::WasSetAside());
    Preferences::SetInt("wiped", 1);
    // Saved first, so that the removal has to reach the file and not merely cancel a change still
    // waiting. The same goes for "deleted".
    Preferences::Flush();
    Preferences::DeleteAll();
    Preferences::SetInt("deleted", 1);
    Preferences::Flush();
    Preferences::DeleteKey("deleted");
    Preferences::SetString("text", "12\0é"s);
    Preferences::SetInt("int", -12);
    Preferences::SetFloat("float", 12);
    // SQLite turns a NaN bound as a number into NULL, so it takes special care to bring this one
    // back.
    Preferences::SetFloat("nan", NAN);

    // Stands in for a restart. Nothing since the last Flush has been saved yet, so opening again
    // must first write what is waiting.
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("text"), "12\0é"s);
    EXPECT_EQ(Preferences::GetInt("int"), -12);
    EXPECT_EQ(Preferences::GetFloat("float"), 12);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    // A value of another type counts as absent: the stored 12 is a float, so asking for an int
    // gives the default 7.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("wiped") || Preferences::HasKey("deleted"));
}

TEST_F(PreferencesOnDisk, AFramesChangesAreSavedUnaskedOnceItIsOver) {
    Preferences::Open(file);
    Preferences::SetInt("value", 1);
    Preferences::SetString("record", "r");
    EXPECT_EQ(SavedCount(), 0);
    EXPECT_TRUE(DeliverUntil([&] { return SavedCount() != 0; }));
    // The wait ends at the first count that is not zero, so finding 2 here shows that both changes
    // were saved together.
    EXPECT_EQ(SavedCount(), 2);
}

TEST_F(PreferencesOnDisk, GoingToTheBackgroundSaves) {
    Preferences::Open(file);
    Preferences::SetInt("best", 9);
    // No mailbox delivery follows, so the save must be finished when SetPaused returns.
    Application::SetPaused(true);
    EXPECT_EQ(SavedCount(), 1);
}

TEST_F(PreferencesOnDisk, TheEndOfTheProcessSaves) {
    const auto playAndExit = [&] {
        Preferences::Open(file);
        Preferences::SetInt("best", 9);
        // Exit does not destroy local objects, so the fixture's Close never runs here and the save
        // must come from the process's own ending. EXPECT_EXIT runs this in a child process, and
        // the parent then reads the file.
        std::exit(0);
    };
    EXPECT_EXIT(playAndExit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(SavedCount(), 1);
}

TEST_F(PreferencesOnDisk, AFailedSaveWritesNothingAndIsTriedAgain) {
    Preferences::Open(file);
    Sqlite::Database other(file);
    // RAISE(FAIL) stops the statement but keeps the rows written before it, so "a" would stay in
    // the file unless the save itself rolls back.
    other.Execute(
        "CREATE TRIGGER full BEFORE INSERT ON preference WHEN NEW.key = 'b' "
        "BEGIN SELECT RAISE(FAIL, 'no room'); END");
    const LogCapture log;
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 1);
    EXPECT_FALSE(Preferences::Flush());
    Preferences::SetInt("a", 2);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(SavedCount(), 0);
    // Two saves failed but only one line was logged, so repeated tries do not flood the log.
    EXPECT_EQ(log.lines().size(), 1u);

    other.Execute("DROP TRIGGER full");
    EXPECT_TRUE(Preferences::Flush());
    // The newer 2 for "a" and the 1 for "b" add up to 3, so a change made between the failed tries
    // is not lost.
    EXPECT_EQ(other.Value<int>("SELECT sum(value) FROM preference"), 3);
}

TEST_F(PreferencesOnDisk, DamagedFilesAreSetAsideAndAnUnusableFolderIsExplained) {
    const std::string asides[] = {"preferences.db.damaged", "preferences.db.damaged-2", "preferences.db.damaged-3",
                                  "preferences.db.damaged-4", "preferences.db.damaged-5"};
    for (const std::string& aside : asides) {
        folder.Write("preferences.db", "not a database, but " + aside);
        // A folder where the shared memory would go can hold nothing, and is only in the way.
        std::error_code taken;
        // Passing an error_code keeps a name that is already taken from throwing and ending the
        // test.
        fs::create_directory(folder.path() / "preferences.db-shm", taken);
        // Open gives false here just as it does for a missing file. Only WasSetAside tells the two
        // apart.
        EXPECT_FALSE(Preferences::Open(file));
        EXPECT_TRUE(Preferences::WasSetAside());
        Preferences::SetInt("fresh", 1);
        Preferences::Close();
        EXPECT_EQ(SavedCount(), 1);
        EXPECT_EQ(Files::Read(folder.path() / aside), "not a database, but " + aside);
    }
    // Only the newest few are kept, so a failing disk does not fill with them.
    for (const std::string& gone :
         {asides[0], asides[1], "preferences.db-shm.damaged"s, "preferences.db-shm.damaged-2"s})
        EXPECT_FALSE(fs::exists(folder.path() / gone)) << gone;
    EXPECT_TRUE(fs::is_directory(folder.path() / "preferences.db-shm.damaged-5"));
    // The parent is an ordinary file, so no folder can be made there, and the message must name
    // that place.
    EXPECT_THAT([&] { Preferences::Open(file / "below-a-file.db"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be saved in " + file.string())));
}

TEST(Files, ChangeOnlyTheDataFolder) {
    const TempFolder root;
    const fs::path data = root.path() / "data";
    // The name begins with that of the data folder, so comparing paths as plain text would wrongly
    // count it as inside.
    const fs::path victim = root.Write("data-too/victim", "safe");
    Paths::SetData(data);

    Files::Write("sub/a", "one");
    // Absolute paths and ".." are allowed as long as the result stays inside the data folder.
    Files::Append(data / "sub/../sub/a", "two");
    EXPECT_EQ(Files::Read(data / "sub/a"), "onetwo");
    EXPECT_TRUE(Files::Delete(data / "sub/a"));
    EXPECT_FALSE(Files::Delete("sub/a"));
    EXPECT_EQ(Files::Read(data / "sub"), std::nullopt);

    fs::create_directory_symlink(victim.parent_path(), data / "link");
    fs::create_symlink(root.path() / "new", data / "dangling");
    // These leave the folder by an absolute path, by "..", through a linked folder, and through
    // one hidden behind a name that does not exist. The target of "dangling" does not exist
    // either, so writing through it would create a file outside.
    for (const fs::path path : {victim.c_str(), "../data-too/victim", "link/victim", "no/../link/victim", "dangling"}) {
        EXPECT_THROW(Files::Write(path, "x"), std::runtime_error) << path;
        EXPECT_THROW(Files::Append(path, "x"), std::runtime_error) << path;
        EXPECT_THROW(Files::Delete(path), std::runtime_error) << path;
    }
    EXPECT_THROW(Files::DeleteFilesIn("link"), std::runtime_error);
    EXPECT_THROW(Files::Write("", "x"), std::runtime_error);
    EXPECT_EQ(Files::Read(victim), "safe");
}

TEST(FolderLock, KeepsASecondCopyOutUntilTheFirstEnds) {
    const TempFolder root;
    // Makes a new lock at each call. The second is tried from the same process, so a lock owned by
    // the process as a whole, such as an fcntl record lock, would wrongly let it in.
    const auto lock = [&] { return std::make_unique<FolderLock>(root.path() / "new/data"); };
    auto first = lock();
    EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    first.reset();
    EXPECT_NO_THROW(lock());
    // A file stands where the parent folder should be, and this must not be reported as another
    // running copy.
    EXPECT_THAT([&] { FolderLock(root.Write("file", "") / "data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be saved")));
}
