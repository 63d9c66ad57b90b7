/*
 * Collects events in whole hundredths and serialises them as a FlatBuffer. `Add` stamps each event
 * with the seconds last given to `SetElapsed`. The first `ToBytes` closes the log, and `Reset`
 * opens it again.
 */
#include "game/model/logs/PlayLog.h"

#include "framework/storage/PlayLogTables.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"
#include "platform/io/Base64.h"

namespace {

int Hundredths(float value) {
    return Engine::RoundToInt(value * 100.f);
}

} // namespace

// The elapsed seconds are left alone, so they need a `SetElapsed` of their own.
void PlayLog::Reset() {
    events.clear();
    isDataPacked = false;
}

void PlayLog::Add(Type type, Engine::Vec3 position) {
    if (!isDataPacked) events.push_back({type, Hundredths(seconds), Hundredths(position.x), Hundredths(position.y)});
}

std::string PlayLog::ToBytes() {
    Engine::Log::Info(Engine::Format("logs = {0} / isDataPacked = {1}", length(), isDataPacked));
    isDataPacked = true;

    flatbuffers::FlatBufferBuilder builder(1024);
    // FlatBuffers are built from the inside out: the entries must be finished before the vector,
    // and the vector before the table that holds it.
    std::vector<Tavrin::PLOG::LogOffset> logs;
    for (const Event& event : events)
        logs.push_back(Tavrin::PLOG::CreateLog(builder, int16_t(event.type), event.time, event.x, event.y));
    Tavrin::PLOG::FinishPlayLogBuffer(
        builder, Tavrin::PLOG::CreatePlayLog(builder, Tavrin::PLOG::CreateLogVector(builder, logs)));
    // The builder owns its buffer and frees it on return, so the bytes are copied out by length,
    // since they may contain zeros.
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

std::string PlayLog::ToBase64() {
    return Engine::Base64::ToWebSafe(Engine::Base64::Encode(ToBytes()));
}
