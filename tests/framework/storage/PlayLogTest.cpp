#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PlayLog_generated.h"
#include "framework/storage/device/ProcessUtil.h"
#include "platform/io/Files.h"
#include "tests/support/TempFolder.h"

using namespace Tavrin;

TEST(PlayLog, IsReadByAnyoneWhoKnowsItsLayout) {
    flatbuffers::FlatBufferBuilder builder(1024);
    const std::vector events = {PLOG::CreateLog(builder, 1, 250, -70000, 3), PLOG::CreateLog(builder, 31, 300)};
    PLOG::FinishPlayLogBuffer(builder, PLOG::CreatePlayLog(builder, builder.CreateVector(events)));

    // A schema of the reader's own, so that a change to ours shows here.
    const TempFolder folder;
    const std::string schema = folder.Write("reader.fbs", R"(
        table Event { kind:short; time:int; x:int; y:int; }
        table Root { events:[Event]; }
        root_type Root;
        file_identifier "PLOG";)");
    const std::string log =
        folder.Write("log.bin", {reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize()});
    ProcessUtil::CallExternalProgram("flatc",
                                     "--json --strict-json -o " + folder.path().string() + " " + schema + " -- " + log);

    EXPECT_EQ(nlohmann::json::parse(Engine::Files::Read(folder.path() / "log.json").value()),
              R"({"events": [{"kind": 1, "time": 250, "x": -70000, "y": 3}, {"kind": 31, "time": 300}]})"_json);
}
