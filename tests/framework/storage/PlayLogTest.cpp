/*
 * Builds small play logs as FlatBuffers and checks that their layout holds for an independent
 * reader, that the building functions agree byte for byte, and that an empty list differs from an
 * absent one. Children are always finished before their parent: events first, then the list, then
 * the root, and the buffer last. Reading works directly on the bytes, so the strings holding them
 * have to outlive the tables taken from them.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <span>

#include "framework/storage/PlayLogTables.h"
#include "framework/storage/device/ProcessUtil.h"
#include "platform/io/Files.h"
#include "tests/support/TempFolder.h"

using namespace Tavrin;

namespace {

// Copies the finished buffer, since the builder's memory goes away with the builder. Call it after
// a Finish function.
std::string Bytes(const flatbuffers::FlatBufferBuilder& builder) {
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

/// A play of two events, the second at the origin, built either by the shortcuts or step by step.
std::string TwoEvents(bool stepByStep, PLOG::LogVectorOffset (*list)(flatbuffers::FlatBufferBuilder&,
                                                                     std::span<const PLOG::LogOffset>)) {
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<PLOG::LogOffset> events;
    if (stepByStep) {
        for (const auto [type, time, x, y] : {std::array{2, 120, 350, -40}, std::array{31, 300, 0, 0}}) {
            // Tables cannot be nested while being built, so each event is closed before the next
            // one or the list is begun.
            const auto start = PLOG::StartLog(builder);
            // Fields go in from last to first. The order decides where they lie in the buffer, and
            // the comparison with the shortcut depends on it.
            PLOG::AddY(builder, y);
            PLOG::AddX(builder, x);
            PLOG::AddTime(builder, time);
            PLOG::AddType(builder, static_cast<int16_t>(type));
            events.push_back(PLOG::EndLog(builder, start));
        }
        const PLOG::LogVectorOffset logs = list(builder, events);
        const auto start = PLOG::StartPlayLog(builder);
        PLOG::AddLog(builder, logs);
        PLOG::FinishPlayLogBuffer(builder, PLOG::EndPlayLog(builder, start));
    } else {
        // The second event leaves out its position, which then takes the default of zero. The list
        // function is not used on this path.
        events = {PLOG::CreateLog(builder, 2, 120, 350, -40), PLOG::CreateLog(builder, 31, 300)};
        PLOG::FinishPlayLogBuffer(builder, PLOG::CreatePlayLog(builder, builder.CreateVector(events)));
    }
    return Bytes(builder);
}

} // namespace

TEST(PlayLog, IsReadByAnyoneWhoKnowsItsLayout) {
    flatbuffers::FlatBufferBuilder builder(1024);
    // -70000 does not fit into 16 bits, so the position has to be stored as a wider integer.
    const std::vector events = {PLOG::CreateLog(builder, 1, 250, -70000, 3), PLOG::CreateLog(builder, 31, 300)};
    PLOG::FinishPlayLogBuffer(builder, PLOG::CreatePlayLog(builder, builder.CreateVector(events)));

    // A schema of the reader's own, so that a change to ours shows here.
    const TempFolder folder;
    // Names are not stored in the buffer, so the reader may choose its own. What has to match is
    // the order of the fields, their types and the identifier.
    const std::string schema = folder.Write("reader.fbs", R"(
        table Event { kind:short; time:int; x:int; y:int; }
        table Root { events:[Event]; }
        root_type Root;
        file_identifier "PLOG";)");
    const std::string log =
        folder.Write("log.bin", {reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize()});
    // The double dash tells flatc that the file after it is binary data to be turned into JSON.
    // The result takes the name of the log.
    ProcessUtil::CallExternalProgram("flatc",
                                     "--json --strict-json -o " + folder.path().string() + " " + schema + " -- " + log);

    // The reader leaves out fields that are not stored, so the second event shows no x or y.
    EXPECT_EQ(nlohmann::json::parse(Engine::Files::Read(folder.path() / "log.json").value()),
              R"({"events": [{"kind": 1, "time": 250, "x": -70000, "y": 3}, {"kind": 31, "time": 300}]})"_json);
}

TEST(PlayLog, TheStepsWriteWhatTheShortcutsWrite) {
    const std::string expected = TwoEvents(false, nullptr);
    EXPECT_EQ(TwoEvents(true, PLOG::CreateLogVector), expected);
    EXPECT_EQ(TwoEvents(true, PLOG::CreateLogVectorBlock), expected);

    const PLOG::PlayLog& play = *PLOG::GetPlayLog(expected.data());
    // Stops the test here if an event is missing, because the following lines dereference both.
    ASSERT_EQ(PLOG::LogLength(play), 2u);
    EXPECT_EQ(PLOG::LogAt(play, 0)->Type(), 2);
    EXPECT_EQ(PLOG::LogAt(play, 0)->Y(), -40);
    EXPECT_EQ(PLOG::LogAt(play, 1)->Type(), 31);
    EXPECT_EQ(PLOG::LogAt(play, 1)->X(), 0);
    // An index past the end gives null instead of reading on.
    EXPECT_EQ(PLOG::LogAt(play, 2), nullptr);
    // A field at its default takes no room: both events are tables, but only the first has a position.
    const auto* origin = reinterpret_cast<const flatbuffers::Table*>(PLOG::LogAt(play, 1));
    // An offset of zero means that the field is absent from this table.
    EXPECT_EQ(origin->GetOptionalFieldOffset(PLOG::Log::VT_X), 0);
    EXPECT_NE(
        reinterpret_cast<const flatbuffers::Table*>(PLOG::LogAt(play, 0))->GetOptionalFieldOffset(PLOG::Log::VT_X), 0);
}

TEST(PlayLog, NoEventsAndNoListReadAsAnEmptyPlay) {
    flatbuffers::FlatBufferBuilder empty(1024);
    PLOG::FinishPlayLogBuffer(empty, PLOG::CreatePlayLog(empty, PLOG::CreateLogVector(empty, {})));
    const std::string emptyBytes = Bytes(empty);
    // The first four bytes hold the offset of the root table, and the identifier follows them.
    EXPECT_EQ(emptyBytes.substr(4, 4), "PLOG");
    EXPECT_TRUE(PLOG::PlayLogBufferHasIdentifier(emptyBytes.data()));
    const PLOG::PlayLog& emptyPlay = *PLOG::GetPlayLog(emptyBytes.data());
    // A list without events is still stored, so it is present with a length of zero.
    EXPECT_NE(emptyPlay.Logs(), nullptr);
    EXPECT_EQ(PLOG::LogLength(emptyPlay), 0u);

    flatbuffers::FlatBufferBuilder bare(1024);
    const auto start = PLOG::StartPlayLog(bare);
    // A null offset writes no field, so the list is absent rather than empty.
    PLOG::AddLog(bare, {});
    PLOG::FinishSizePrefixedPlayLogBuffer(bare, PLOG::EndPlayLog(bare, start));
    const std::string bareBytes = Bytes(bare);
    // The size in front takes four bytes and moves the identifier from 4 to 8. Such a buffer needs
    // the matching reader below.
    EXPECT_EQ(bareBytes.substr(8, 4), "PLOG");
    const PLOG::PlayLog& barePlay = *PLOG::GetSizePrefixedPlayLog(bareBytes.data());
    EXPECT_EQ(barePlay.Logs(), nullptr);
    // Length and lookup accept the absent list, so callers need no check of their own for it.
    EXPECT_EQ(PLOG::LogLength(barePlay), 0u);
    EXPECT_EQ(PLOG::LogAt(barePlay, 0), nullptr);
}
