/*
 * Checks the list of notices that wait to be told to the player: their order, which of them
 * displace others, and how they last in a file. DataNotices is a set of free functions over one
 * shared list, so a test has to empty what it added before it expects a fresh start.
 */
#include <gtest/gtest.h>

#include "game/screens/title/DataNotices.h"
#include "platform/io/ReservedFile.h"
#include "tests/support/TempFolder.h"

namespace {

using Notices = std::vector<std::string>;

// Next only looks at the first notice and Told removes it, so without Told this loop would not
// end.
void TellAll() {
    while (const auto notice = DataNotices::Next()) DataNotices::Told(*notice);
}

} // namespace

TEST(DataNotices, WaitInTheirOrderOnceAndGiveWayToOneThatTellsMoreTruly) {
    using namespace DataNotices;
    // Each case pairs what is added with what then waits. A repeated notice is kept once, and a
    // weaker one gives way whether it comes before or after the stronger: SETTINGS_RESET is
    // dropped on either side of RECORDS_LOST.
    const std::pair<Notices, Notices> cases[] = {
        {{SETTINGS_RESET, RECORDS_RESTORED, SETTINGS_RESET}, {SETTINGS_RESET, RECORDS_RESTORED}},
        {{RECORDS_BEHIND, SETTINGS_RESET}, {RECORDS_BEHIND, SETTINGS_RESET}},
        {{SETTINGS_RESET, RECORDS_LOST}, {RECORDS_LOST}},
        {{RECORDS_LOST, SETTINGS_RESET}, {RECORDS_LOST}},
        {{SETTINGS_MISSING, RECORDS_LOST, SETTINGS_MISSING}, {RECORDS_LOST}},
        {{RECORDS_RESTORED, RECORDS_BEHIND}, {RECORDS_RESTORED}},
        {{RECORDS_BEHIND, PLAYER_NOT_FOUND, RECORDS_LOST}, {PLAYER_NOT_FOUND, RECORDS_LOST}},
        // One that gives way to none need not be listed.
        {{"notice_of_more", RECORDS_LOST}, {"notice_of_more", RECORDS_LOST}}};
    for (const auto& [added, waiting] : cases) {
        for (const std::string& notice : added) Add(notice);
        EXPECT_EQ(Waiting(), waiting) << added.size() << " added, beginning with " << added.front();
        TellAll();
        EXPECT_FALSE(Next());
    }
}

TEST(DataNotices, AreKeptFromOneStartToTheNextUntilThePlayerClosesThem) {
    using namespace DataNotices;
    const TempFolder folder;
    const auto file = folder.path() / "notices.record";
    // Found before the file was opened, as the server's damage may be.
    Add(RECORDS_RESTORED);
    // Opening joins what already waits in memory with what the file holds, so the earlier notice
    // reaches the disk as well.
    Open(file);
    Add(PLAYER_NOT_FOUND);

    // Each start opens the file afresh, and a start that was killed closed nothing.
    Open(file);
    EXPECT_EQ(Waiting(), (Notices{RECORDS_RESTORED, PLAYER_NOT_FOUND}));
    Told(RECORDS_RESTORED);
    Open(file);
    EXPECT_EQ(Waiting(), Notices{PLAYER_NOT_FOUND});
    Told(PLAYER_NOT_FOUND);
    Open(file);
    EXPECT_FALSE(Next());

    // Taken all at once, they are told all at once.
    Add(RECORDS_LOST);
    Add(PLAYER_NOT_FOUND);
    EXPECT_EQ(Take(), (Notices{RECORDS_LOST, PLAYER_NOT_FOUND}));
    Open(file);
    EXPECT_FALSE(Next());
}

TEST(DataNotices, AreReadFromTheirFileWithTheirRules) {
    using namespace DataNotices;
    const TempFolder folder;
    const auto file = folder.path() / "notices.record";
    // Entries that are empty or not strings are skipped, and the rest pass through the same rules
    // as Add, so the reset gives way to the lost records.
    Engine::ReservedFile(file, 1024).Save(R"(["", 7, "notice_records_lost", "notice_settings_reset", {}])");
    Open(file);
    EXPECT_EQ(Waiting(), Notices{RECORDS_LOST});
    TellAll();

    Engine::ReservedFile(file, 1024).Save("not a list");
    Open(file);
    EXPECT_FALSE(Next());
}

TEST(DataNotices, LiveInMemoryWhereTheirFileCannotBeMade) {
    using namespace DataNotices;
    const TempFolder folder;
    // The folder "missing" does not exist, so the file cannot be created and the list has to work
    // without it.
    Open(folder.path() / "missing" / "notices.record");
    Add(SETTINGS_RESET);
    EXPECT_EQ(Waiting(), Notices{SETTINGS_RESET});
}
