/*
 * Checks that the result of a finished stage run outlasts restarts, network faults and damaged
 * files until the server has answered it. The fixture signs in, starts a stage and keeps a run
 * through a temporary KeptFinish, so each KeptFinish that a test builds on the same path stands
 * for a later launch. The run is kept per account in two files, and Resend sends it through a
 * transport that counts the finishes. Where both files are lost, the player is told through
 * DataNotices.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "backend/EmbeddedTransport.h"
#include "game/screens/run/KeptFinish.h"
#include "game/screens/title/DataNotices.h"
#include "game/server/AuthService.h"
#include "game/server/GameService.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/Preferences.h"
#include "platform/io/ReservedFile.h"
#include "platform/scene/Routines.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

namespace {

using Engine::HttpReply;
using Engine::HttpRequest;

/// Counts the finishes that leave the game.
struct CountingTransport : Engine::HttpTransport {
    CountingTransport(std::shared_ptr<Engine::HttpTransport> to, int& count) : next(std::move(to)), finishes(count) {}
    void Send(HttpRequest request, HttpReply reply) override {
        // Counted before it is passed on, so a request whose reply is lost or that meets a fault
        // counts too.
        if (request.url.ends_with(GameService::API_EP_GAME_FINISH)) ++finishes;
        next->Send(std::move(request), std::move(reply));
    }

    std::shared_ptr<Engine::HttpTransport> next;
    int& finishes;
};

/// A signed-in player whose stage run ended in an earlier launch, with a play log that the server will not believe.
class KeptRun : public GameTest {
protected:
    static constexpr const char* PLAYER = "0123456789abcdef0123456789abcdef";
    static constexpr const char* OTHER = "fedcba9876543210fedcba9876543210";

    KeptRun() {
        // The counter wraps the transport that is already set, so requests still reach the
        // embedded server.
        Engine::Http::SetTransport(std::make_shared<CountingTransport>(Engine::Http::transport(), finishes));
        GameService::Init();
        GameService::GetToken(PLAYER, "Tester", "", nullptr, nullptr);
        Frames::RunFor(0.2);
        GameService::GameStart(1, nullptr, nullptr);
        Frames::RunFor(0.2);
        KeptFinish(file).Keep(run, PLAYER);
    }
    // The counting transport refers to the fixture's own counter, so it must be taken out before
    // that counter is gone.
    ~KeptRun() override { Engine::Http::SetTransport(nullptr); }

    // The routine works on the given launch over several frames, so that object has to outlive the
    // half second run here.
    static void Resend(KeptFinish& launch, const std::string& account) {
        Engine::Routines::Start(launch.Resend(account));
        Frames::RunFor(0.5);
    }

    // Faults queue up and a request uses up one, so two calls spoil two requests.
    void Fault(const std::string& fault) { program.embeddedServer()->AddFault("/api/game/finish", fault); }

    const std::filesystem::path file = folder.path() / "data" / "finish.record";
    const std::filesystem::path copy = folder.path() / "data" / "finish.record.copy";
    const DReqGameResult run{.clear = true, .stage = 1, .score = 5000, .food = 3, .logd = "not a play log"};
    int finishes = 0;
};

} // namespace

TEST_F(KeptRun, IsKeptForItsAccountAndForgottenOnlyByItsOwnFinish) {
    KeptFinish launch(file);
    ASSERT_TRUE(launch.Kept(PLAYER));
    EXPECT_EQ(launch.Kept(PLAYER)->logd, run.logd);
    EXPECT_FALSE(launch.Kept(OTHER));

    DReqGameResult another = run;
    // One point of difference, 5001 against 5000, makes it another finish. Forget goes by the
    // run's content and is given no account, so PLAYER's run has to stay.
    another.score += 1;
    launch.Keep(another, OTHER);
    launch.Forget(another);
    EXPECT_FALSE(launch.Kept(OTHER));
    ASSERT_TRUE(launch.Kept(PLAYER));
    launch.Forget(run);
    EXPECT_FALSE(launch.Kept(PLAYER));
    EXPECT_FALSE(KeptFinish(file).Kept(PLAYER)) << "forgotten on the disk too";
}

TEST_F(KeptRun, GoesOnceALaunchOnlyForItsOwnAccountAndOutlastsAFault) {
    {
        KeptFinish launch(file);
        Resend(launch, OTHER);
        EXPECT_EQ(finishes, 0) << "another account's session must not carry it";
        // A lost reply is sent again at once, so only a second loss leaves the finish unanswered.
        Fault("drop-reply");
        Fault("drop-reply");
        Resend(launch, PLAYER);
        EXPECT_EQ(finishes, 2);
        Resend(launch, PLAYER);
        EXPECT_EQ(finishes, 2) << "a title shown again sends nothing more";
        EXPECT_TRUE(launch.Kept(PLAYER));
    }
    // Nor is a session refused, or a server that fails, an answer about the run.
    for (const char* fault : {"offline", "405", "500"}) {
        // A new KeptFinish is a new launch, and so may send once more. One that has already sent
        // would skip the request, and the fault would go untested.
        KeptFinish launch(file);
        Fault(fault);
        Resend(launch, PLAYER);
        EXPECT_TRUE(launch.Kept(PLAYER)) << fault;
    }
    // The server's answer to this log is a refusal, which the same finish would meet again.
    KeptFinish launch(file);
    Resend(launch, PLAYER);
    EXPECT_FALSE(launch.Kept(PLAYER));
    EXPECT_FALSE(KeptFinish(file).Kept(PLAYER));
}

TEST_F(KeptRun, ARunOfThisLaunchIsLeftToItsResultScreen) {
    KeptFinish launch(file);
    Fault("offline");
    Resend(launch, PLAYER);
    DReqGameResult next = run;
    next.stage = 2;
    launch.Keep(next, PLAYER);
    Resend(launch, PLAYER);
    // Only the first Resend reached the transport. The run of stage 2 was kept during this launch,
    // so the second one leaves it alone, and it waits in the file for the next launch.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(KeptFinish(file).Kept(PLAYER)->stage, 2);
}

TEST_F(KeptRun, ALargeRunGrowsTheFile) {
    DReqGameResult large = run;
    // The log is far longer than the fixture's run. Growing the file for it must not cost the run
    // of the other account.
    large.logd = std::string(100'000, 'x');
    KeptFinish(file).Keep(large, OTHER);
    EXPECT_EQ(KeptFinish(file).Kept(OTHER)->logd, large.logd);
    EXPECT_EQ(KeptFinish(file).Kept(PLAYER)->logd, run.logd);
}

TEST_F(KeptRun, ARunThatAnOlderVersionKeptInThePreferencesIsTakenOverForTheLastAccount) {
    constexpr const char* FORMER_KEY = "_KEPT_FINISH";
    const Engine::Json former = {{"clear", false}, {"stage", 0},   {"score", 29}, {"food", 7},
                                 {"logd", "old"},  {"loge", "AX"}, {"logi", ""}};
    Engine::Preferences::SetString(FORMER_KEY, former.dump());
    // The record in the preferences names no account, so it is asked for under the id of the last
    // player. Once taken over, its key is removed, or it would be taken again at the next start.
    const std::optional<DReqGameResult> taken = KeptFinish::instance().Kept(AuthService::lastPlayerId());
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->score, 29);
    EXPECT_EQ(taken->logd, "old");
    EXPECT_FALSE(Engine::Preferences::HasKey(FORMER_KEY));
}

TEST_F(KeptRun, IsSafeOnlyWhileItsFileHoldsIt) {
    KeptFinish launch(file);
    EXPECT_TRUE(launch.IsSafe(PLAYER));
    EXPECT_FALSE(launch.IsSafe(OTHER));

    // A run larger than the file may grow to now stays in memory alone, as on a disk that filled during it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Only the soft limit is lowered, to 65,536 bytes against a log of 100,000, so it can be
    // raised again afterwards. It holds for the whole process and is therefore put back right
    // after the one save.
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    DReqGameResult large = run;
    large.logd = std::string(100'000, 'x');
    launch.Keep(large, PLAYER);
    setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(launch.Kept(PLAYER));
    EXPECT_FALSE(launch.IsSafe(PLAYER));

    launch.Keep(run, PLAYER);
    EXPECT_TRUE(launch.IsSafe(PLAYER)) << "saved again once there is room";
}

namespace {

/// The ways in which a device loses a file. The latest save of the run lies in the copy at the start of each file.
enum class Loss { Emptied, Removed, CutShort, Garbled, Folder };

void Lose(const std::filesystem::path& file, Loss loss) {
    namespace fs = std::filesystem;
    switch (loss) {
        case Loss::Emptied: fs::resize_file(file, 0); break;
        case Loss::Removed: fs::remove(file); break;
        case Loss::CutShort: fs::resize_file(file, 40); break;
        case Loss::Garbled: {
            // Opening for both reading and writing keeps the content; writing alone would empty
            // the file. Only the bytes 20 to 27 change, so the length still looks right.
            std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
            stream.seekp(20);
            stream.write("garbled!", 8);
            break;
        }
        case Loss::Folder:
            // The file has to go first, as a folder cannot be created under a name that is taken.
            fs::remove(file);
            fs::create_directory(file);
            break;
    }
}

} // namespace

TEST_F(KeptRun, OutlastsEitherFileLostAndSaysSoOnceWhenBothAre) {
    namespace fs = std::filesystem;
    const std::string first = Engine::Files::Read(file).value();
    const std::string second = Engine::Files::Read(copy).value();
    const auto restore = [&] {
        // A previous loss may have left a folder or nothing at all under the name, and remove_all
        // copes with both.
        for (const fs::path& each : {file, copy}) fs::remove_all(each);
        Engine::Files::Write(file, first);
        Engine::Files::Write(copy, second);
    };
    for (const Loss loss : {Loss::Emptied, Loss::Removed, Loss::CutShort, Loss::Garbled, Loss::Folder}) {
        const int shape = int(loss);
        for (const fs::path& lost : {file, copy}) {
            restore();
            Lose(lost, loss);
            // Building the KeptFinish reads the run from the whole file and also repairs the lost
            // one, which the removal of the other file then proves.
            EXPECT_TRUE(KeptFinish(file).Kept(PLAYER)) << shape << " " << lost.filename();
            // The other file is no longer alone in holding it.
            fs::remove(lost == file ? copy : file);
            EXPECT_TRUE(KeptFinish(file).Kept(PLAYER)) << shape << " " << lost.filename();
            EXPECT_TRUE(DataNotices::Take().empty()) << shape;
        }
        restore();
        Lose(file, loss);
        Lose(copy, loss);
        EXPECT_FALSE(KeptFinish(file).Kept(PLAYER)) << shape;
        EXPECT_EQ(DataNotices::Take(), std::vector<std::string>{DataNotices::RUN_LOST}) << shape;
        // The braces matter: with parentheses this line would declare a variable named file
        // instead of building a temporary.
        KeptFinish{file};
        EXPECT_TRUE(DataNotices::Take().empty()) << "said once " << shape;
    }
}

TEST_F(KeptRun, SaysNothingOfFilesLostWhereNoRunWaited) {
    namespace fs = std::filesystem;
    {
        KeptFinish launch(file);
        launch.Forget(run);
    }
    // Both files are gone here and in the last case below, yet only there is a notice due. Whether
    // a run was waiting must therefore be remembered outside these two files.
    fs::remove(file);
    fs::remove(copy);
    KeptFinish{file};
    EXPECT_TRUE(DataNotices::Take().empty()) << "the run had been sent";

    // A run under way is told of, should both files be lost before its start is heard of again.
    KeptFinish(file).Prepare();
    KeptFinish{file};
    EXPECT_TRUE(DataNotices::Take().empty()) << "the files are whole: it was never finished";
    KeptFinish(file).Prepare();
    fs::remove(file);
    fs::remove(copy);
    KeptFinish{file};
    EXPECT_EQ(DataNotices::Take(), std::vector<std::string>{DataNotices::RUN_LOST});
}

TEST_F(KeptRun, ARunThatAnOlderVersionKeptInOneFileIsRead) {
    namespace fs = std::filesystem;
    fs::remove(file);
    fs::remove(copy);
    const Engine::Json former = {
        {PLAYER,
         {{"clear", true}, {"stage", 4}, {"score", 61}, {"food", 2}, {"logd", "old"}, {"loge", ""}, {"logi", ""}}}};
    // The former layout is one JSON object with the account as its key, in a single file. Reading
    // it writes the run to the copy as well, so it outlasts the removal of the first file.
    Engine::ReservedFile(file, 8 * 1024).Save(former.dump());
    ASSERT_TRUE(KeptFinish(file).Kept(PLAYER));
    EXPECT_EQ(KeptFinish(file).Kept(PLAYER)->stage, 4);
    fs::remove(file);
    EXPECT_EQ(KeptFinish(file).Kept(PLAYER)->logd, "old") << "kept in both files since";
    EXPECT_TRUE(DataNotices::Take().empty());
}
