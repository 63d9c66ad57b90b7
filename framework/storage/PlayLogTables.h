#pragma once

#include <cstdint>
#include <span>

#include "PlayLog_generated.h"

/// The play log's building steps and readers that the schema compiler leaves to its caller.
///
/// The compiler writes the tables `Log` and `PlayLog` with their field readers, `CreateLog`, `CreatePlayLog`,
/// `GetPlayLog` and the finish and identifier functions. It calls the list of events `Logs`, because it refuses a field
/// named like a table; field names are not part of the bytes. The steps below write exactly what the shortcuts write.
/// One builder holds one open table at a time, so the list and the root come after the last event.
namespace Tavrin::PLOG {

using LogOffset = flatbuffers::Offset<Log>;
using LogVectorOffset = flatbuffers::Offset<flatbuffers::Vector<LogOffset>>;

/// Begins an event; the fields that follow are added largest first, as `CreateLog` adds them: `AddY`, `AddX`,
/// `AddTime`, `AddType`. A field equal to 0 is left out and reads as 0.
inline flatbuffers::uoffset_t StartLog(flatbuffers::FlatBufferBuilder& builder) {
    return builder.StartTable();
}

inline void AddType(flatbuffers::FlatBufferBuilder& builder, int16_t type) {
    builder.AddElement<int16_t>(Log::VT_TYPE, type, 0);
}

inline void AddTime(flatbuffers::FlatBufferBuilder& builder, int32_t time) {
    builder.AddElement<int32_t>(Log::VT_TIME, time, 0);
}

inline void AddX(flatbuffers::FlatBufferBuilder& builder, int32_t x) {
    builder.AddElement<int32_t>(Log::VT_X, x, 0);
}

inline void AddY(flatbuffers::FlatBufferBuilder& builder, int32_t y) {
    builder.AddElement<int32_t>(Log::VT_Y, y, 0);
}

inline LogOffset EndLog(flatbuffers::FlatBufferBuilder& builder, flatbuffers::uoffset_t start) {
    return LogOffset(builder.EndTable(start));
}

/// Begins a list of `count` events. The caller pushes their offsets last to first and ends it with `EndVector`.
inline void StartLogVector(flatbuffers::FlatBufferBuilder& builder, size_t count) {
    builder.StartVector(count, sizeof(flatbuffers::uoffset_t));
}

/// The list of events in the order given, element 0 first.
inline LogVectorOffset CreateLogVector(flatbuffers::FlatBufferBuilder& builder, std::span<const LogOffset> logs) {
    StartLogVector(builder, logs.size());
    for (size_t i = logs.size(); i-- > 0;) builder.PushElement(logs[i]);
    return LogVectorOffset(builder.EndVector(logs.size()));
}

/// The same list, copied by the builder in one piece.
inline LogVectorOffset CreateLogVectorBlock(flatbuffers::FlatBufferBuilder& builder, std::span<const LogOffset> logs) {
    return builder.CreateVector(logs.data(), logs.size());
}

inline flatbuffers::uoffset_t StartPlayLog(flatbuffers::FlatBufferBuilder& builder) {
    return builder.StartTable();
}

/// A null list is left out, and then reads as no events.
inline void AddLog(flatbuffers::FlatBufferBuilder& builder, LogVectorOffset logs) {
    builder.AddOffset(PlayLog::VT_LOGS, logs);
}

inline flatbuffers::Offset<PlayLog> EndPlayLog(flatbuffers::FlatBufferBuilder& builder, flatbuffers::uoffset_t start) {
    return flatbuffers::Offset<PlayLog>(builder.EndTable(start));
}

/// The number of events; 0 when the list is left out.
inline uint32_t LogLength(const PlayLog& playLog) {
    return playLog.Logs() ? playLog.Logs()->size() : 0;
}

/// Event `j`; null when there is no such event, so that an index read from a sender cannot reach outside the buffer.
inline const Log* LogAt(const PlayLog& playLog, uint32_t j) {
    return j < LogLength(playLog) ? playLog.Logs()->Get(j) : nullptr;
}

} // namespace Tavrin::PLOG
