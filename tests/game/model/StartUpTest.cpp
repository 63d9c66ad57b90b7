/*
 * Logs errors through the engine and reads the crash file back, to check which of them become
 * reports and how often a repeated one does.
 */
#include <nlohmann/json.hpp>

#include "game/model/G.h"
#include "platform/base/Json.h"
#include "platform/base/text/Text.h"
#include "platform/io/Files.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

namespace {

using StartUp = GameTest;

TEST_F(StartUp, ReportsEachStaleTouchErrorOnceAmongTheLastTen) {
    // Starting twice must not report each error twice.
    G::InitEngineSetting();
    G::InitEngineSetting();
    // Neither a warning with the right words nor an error with others may be reported.
    Engine::Log::Warning("Stale touch 1");
    Engine::Log::Error("a touch went astray");
    for (int i = 1; i <= 11; ++i) {
        Engine::Log::Error("Stale touch " + std::to_string(i));
        Engine::Log::Error("Stale touch " + std::to_string(i));
    }
    // Eleven others have passed since the first, so it is news again; the last one is not.
    Engine::Log::Error("Stale touch 1");
    Engine::Log::Error("Stale touch 11");
    Frames::Run();

    std::vector<std::string> reported;
    // An empty piece, such as the one after a closing line break, would not parse as JSON.
    for (const auto& line :
         Engine::Text::Split(Engine::Files::Read(folder.path() / "data" / "crashes.jsonl").value_or(""), "\n"))
        if (!line.empty()) reported.push_back(Engine::Json::parse(line)["line"]);
    std::vector<std::string> expected;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1})
        expected.push_back("Error:: Stale touch " + std::to_string(i) + ":: ");
    EXPECT_EQ(reported, expected);
}

} // namespace
