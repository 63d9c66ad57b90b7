#include "backend/EmbeddedTransport.h"
#include "game/screens/run/KeptFinish.h"
#include "game/server/GameService.h"
#include "platform/scene/Routines.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

namespace {

/// A signed-in player whose stage run has just ended, with a play log that the server will not believe.
class KeptRun : public GameTest {
protected:
    KeptRun() {
        GameService::Init();
        GameService::GetToken("0123456789abcdef0123456789abcdef", "Tester", "", nullptr, nullptr);
        Frames::RunFor(0.2);
        GameService::GameStart(1, nullptr, nullptr);
        Frames::RunFor(0.2);
        KeptFinish::Keep(run);
    }

    static void Resend() {
        Engine::Routines::Start(KeptFinish::Resend());
        Frames::RunFor(0.5);
    }

    void Fault(const std::string& fault) { program.embeddedServer()->AddFault("/api/game/finish", fault); }

    const DReqGameResult run{.clear = true, .stage = 1, .score = 5000, .food = 3, .logd = "not a play log"};
};

} // namespace

TEST_F(KeptRun, IsForgottenOnlyByItsOwnFinish) {
    DReqGameResult another = run;
    another.score += 1;
    KeptFinish::Forget(another);
    ASSERT_TRUE(KeptFinish::Kept());
    EXPECT_EQ(KeptFinish::Kept()->logd, run.logd);
    KeptFinish::Forget(run);
    EXPECT_FALSE(KeptFinish::Kept());
}

TEST_F(KeptRun, OutlastsAFaultAndIsForgottenOnceTheServerHasAnswered) {
    // A lost reply is sent again at once, so only a second loss leaves the finish unanswered.
    const std::vector<std::vector<std::string>> cases = {{"offline"}, {"500"}, {"drop-reply", "drop-reply"}};
    for (const std::vector<std::string>& faults : cases) {
        for (const std::string& fault : faults) Fault(fault);
        Resend();
        EXPECT_TRUE(KeptFinish::Kept()) << faults.front();
    }
    // The server's answer to this log is a refusal, which the same finish would meet again.
    Resend();
    EXPECT_FALSE(KeptFinish::Kept());
}
