#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/io/Files.h"
#include "platform/io/Sqlite.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Backend::StoreRescue::Outcome;
using Engine::Sqlite::Database;
namespace fs = std::filesystem;

namespace {

/// Overwrites a database's page in place, as a failing disk would.
void Garble(const fs::path& file, int page) {
    constexpr int PAGE_SIZE = 4096;
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(std::streamoff(page - 1) * PAGE_SIZE);
    bytes << std::string(PAGE_SIZE, 'Z');
}

/// The names in a folder, in order.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace

/// A server whose store is a file in a folder of its own, with its last good copy beside it.
class StoreRescue : public ServerTest {
protected:
    StoreRescue() {
        Restart(CopiedSettings());
        Ask("iap/buy", "storeId=coinpack_01&receipt=r1");
    }

    Backend::ServerSettings CopiedSettings() {
        auto settings = Settings(nullptr, file.string());
        settings.lastGoodCopy = copy;
        settings.onStoreReplaced = [this](Outcome outcome) {
            outcomes.push_back(outcome);
            // Once the copy stands in the store's place, a start that ends would leave nothing to tell of at the next.
            if (outcome == Outcome::FromCopy) {
                EXPECT_FALSE(fs::exists(file)) << "told after the copy took its place";
            }
        };
        return settings;
    }

    /// Where the receipts' table starts, in a store that no server holds.
    int ReceiptsPage() const {
        return Database(file).Value<int>("SELECT rootpage FROM sqlite_schema WHERE name = 'receipt'").value();
    }

    /// Stops the server, spoils its folder, and starts it again.
    void StartOn(const std::function<void()>& spoil) {
        server.reset();
        spoil();
        Restart(CopiedSettings());
    }

    const TempFolder folder;
    const fs::path file = folder.path() / "server.db";
    const fs::path copy = folder.path() / "server.db.copy";
    std::vector<Outcome> outcomes;
};

TEST_F(StoreRescue, ADamagedOrLostStoreComesBackFromItsCopy) {
    const std::string junk(8192, 'x');
    const std::vector<Outcome> replaced{Outcome::FromCopy};
    const std::tuple<const char*, std::function<void()>, std::vector<Outcome>> cases[] = {
        // Nothing but a purchase reads the receipts, and every purchase would fail.
        {"its receipts garbled", [&] { Garble(file, ReceiptsPage()); }, replaced},
        {"emptied", [&] { folder.Write("server.db", ""); }, replaced},
        {"garbled", [&] { folder.Write("server.db", junk); }, replaced},
        {"missing", [&] { fs::remove(file); }, replaced},
        {"a folder", [&] { fs::remove(file), fs::create_directory(file); }, replaced},
        // A folder can hold nothing of the store, so it alone is set aside.
        {"a folder for its log", [&] { fs::create_directory(fs::path(file) += "-wal"); }, {}},
    };
    for (const auto& [damage, spoil, expected] : cases) {
        outcomes.clear();
        StartOn(spoil);
        EXPECT_EQ(coins(), 700) << damage;
        EXPECT_EQ(outcomes, expected) << damage;
    }
    // Only the newest few of those set aside are kept.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged"));
    EXPECT_EQ(Engine::Files::Read(fs::path(file) += ".damaged-2"), "");
    EXPECT_TRUE(Engine::Files::Read(fs::path(file) += ".damaged-3") == junk) << "the garbled store was not kept";
    EXPECT_TRUE(fs::is_directory(fs::path(file) += ".damaged-4"));
    EXPECT_TRUE(fs::is_directory(fs::path(file) += "-wal.damaged"));
}

TEST_F(StoreRescue, AStoreThatLostItsLatestChangesGivesWayToTheCopy) {
    server.reset();
    const std::string before = Engine::Files::Read(file).value();
    Restart(CopiedSettings());
    Ask("iap/buy", "storeId=coinpack_01&receipt=r2");
    StartOn([&] { folder.Write("server.db", before); });
    EXPECT_EQ(coins(), 1200);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::FromCopy});

    // A copy that is older than its store is only behind.
    outcomes.clear();
    StartOn([&] { fs::copy_file(fs::path(file) += ".damaged", copy, fs::copy_options::overwrite_existing); });
    EXPECT_EQ(coins(), 1200);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(StoreRescue, TheLogOfALostStoreIsNotReadIntoItsCopy) {
    // The log as it stood while the store was open, with the first purchase in it.
    const fs::path log = fs::path(file) += "-wal";
    ASSERT_GT(fs::file_size(log), 0u);
    const std::string stale = Engine::Files::Read(log).value();
    Ask("iap/buy", "storeId=coinpack_01&receipt=r2");
    StartOn([&] {
        fs::remove(file);
        folder.Write("server.db-wal", stale);
    });
    EXPECT_EQ(coins(), 1200);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::FromCopy});
    EXPECT_TRUE(Engine::Files::Read(fs::path(file) += ".damaged-wal") == stale) << "the log was not kept aside";
}

TEST_F(StoreRescue, WithNoGoodCopyTheServerStartsAfreshAndSaysSo) {
    StartOn([&] {
        folder.Write("server.db", "not a store");
        folder.Write("server.db.copy", "not a copy");
    });
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Afresh});
    EXPECT_EQ(Engine::Files::Read(fs::path(file) += ".damaged"), "not a store");
}

TEST_F(StoreRescue, ADamagedCopyIsSetAsideAndAStoreLostBesideItStartsAfreshAndSaysSo) {
    const std::string header = Engine::Files::Read(copy).value().substr(0, 100);
    const std::string spoilt = std::string(100, 'Z') + Engine::Files::Read(copy).value().substr(100);
    StartOn([&] { folder.Write("server.db.copy", spoilt); });
    EXPECT_EQ(coins(), 700);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Engine::Files::Read(fs::path(copy) += ".damaged") == spoilt) << "the copy was not kept as it was";
    EXPECT_EQ(Engine::Files::Read(copy).value().substr(0, 100), header) << "no new copy was taken";

    const std::tuple<const char*, std::function<void()>> cases[] = {
        {"emptied", [&] { folder.Write("server.db", ""), folder.Write("server.db.copy", ""); }},
        {"missing, with a garbled copy", [&] { fs::remove(file), folder.Write("server.db.copy", spoilt); }},
    };
    for (const auto& [damage, spoil] : cases) {
        outcomes.clear();
        StartOn(spoil);
        EXPECT_EQ(coins(), 200) << damage;
        EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Afresh}) << damage;
    }
}

TEST_F(StoreRescue, AStoreThatHasLostAPlayerWhoHadAnAccountSaysSo) {
    // Both files gone look like a first start to the store alone; the game knows better.
    auto settings = CopiedSettings();
    settings.hadAccount = [](std::string_view playerId) { return playerId == PLAYER_ID; };
    server.reset();
    fs::remove(file);
    fs::remove(copy);
    Restart(settings);
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Afresh});
    SignIn("a7e0c1d7e9a2b4c6d8e0f1a3b5c7d9e1", "Newcomer");
    SignIn(PLAYER_ID);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(StoreRescue, ASignInThatTheStoreNoLongerKnowsSaysThatItsLatestChangesAreLost) {
    server.reset();
    const std::string before = Engine::Files::Read(file).value();
    Restart(CopiedSettings());
    const std::string lastToken = token;
    Ask("iap/buy", "storeId=coinpack_01&receipt=r2");
    // Both the log and the copy lost: the store is as it was before that token.
    StartOn([&] {
        folder.Write("server.db", before);
        folder.Write("server.db.copy", "damaged");
    });
    outcomes.clear();
    const auto signInAfter = [&](const std::string& last) {
        const std::string form =
            Form("playerId=" + std::string(PLAYER_ID) + "&playerName=Ada", "1.0.0", "market=1&hid=" + last);
        EXPECT_TRUE(Open(server->Handle("/api/token", form)).contains("token")) << last;
    };
    signInAfter("");
    signInAfter(token);
    EXPECT_TRUE(outcomes.empty()) << "a token that the store issued, or none";
    signInAfter(lastToken);
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Behind});
}

TEST_F(StoreRescue, AStoreWhoseFileOrLogMayOnlyBeReadDoesNotOpenAndNamesThatFile) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    server.reset();
    constexpr auto WRITE = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path unwritable = fs::path(file) += suffix;
        std::ofstream{unwritable, std::ios::app};
        fs::permissions(unwritable, WRITE, fs::perm_options::remove);
        try {
            Restart(CopiedSettings());
            ADD_FAILURE() << "the store opened with" << suffix << " read-only";
        } catch (const Engine::Sqlite::Error& error) {
            EXPECT_EQ(error.code, SQLITE_READONLY) << suffix;
            EXPECT_EQ(error.file, unwritable);
        }
        fs::permissions(unwritable, WRITE, fs::perm_options::add);
    }
}

TEST_F(StoreRescue, DamageFoundInUseReplacesTheStoreAndTheRequestGoesAgain) {
    {
        Database other(file);
        other.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        // Only a purchase reads the receipts; another writer makes the server read its pages afresh.
        Garble(file, ReceiptsPage());
        other.Run("INSERT INTO error_report (time, report) VALUES (0, 'x')");
    }
    EXPECT_EQ(Ask("iap/buy", "storeId=coinpack_01&receipt=r2")["money"]["coin"], 1200);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::FromCopy});
    EXPECT_TRUE(fs::exists(fs::path(file) += ".damaged"));
    EXPECT_EQ(Ask("iap/buy", "storeId=coinpack_01&receipt=r1")["money"]["coin"], 1200);
}

TEST_F(StoreRescue, ACopyIsNotMadeWhereItWouldLeaveTooLittleRoomAndThatIsToldOnce) {
    const std::string kept = Engine::Files::Read(copy).value();
    auto settings = CopiedSettings();
    settings.copySpareRoom = std::numeric_limits<uintmax_t>::max() / 2;
    server.reset();
    {
        const LogCapture warnings(Engine::LogLevel::Warning);
        Restart(settings);
        Ask("iap/buy", "storeId=coinpack_01&receipt=r2");
        Ask("iap/buy", "storeId=coinpack_01&receipt=r3");
        EXPECT_THAT(warnings.lines(), testing::ElementsAre(testing::AllOf(
                                          testing::HasSubstr("No copy of the game's records could be kept"),
                                          testing::HasSubstr("free, and a copy needs"))));
    }
    EXPECT_TRUE(Engine::Files::Read(copy) == kept) << "the copy was written";
    EXPECT_THAT(NamesIn(folder.path()),
                testing::ElementsAre("server.db", "server.db-shm", "server.db-wal", "server.db.copy"));

    // With room again, the copy holds what came since.
    StartOn([] {});
    Ask("iap/buy", "storeId=coinpack_01&receipt=r4");
    StartOn([&] { fs::remove(file); });
    EXPECT_EQ(coins(), 2200);
}
