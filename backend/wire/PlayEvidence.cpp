/*
 * Decodes a play log, has the FlatBuffers verifier check it, then copies its entries into `events`
 * while counting food and noting the first clear. The same walk gathers where each entry's table
 * lies, and the places are compared at the end.
 */
#include "backend/wire/PlayEvidence.h"

#include <algorithm>

#include "PlayLog_generated.h"
#include "backend/wire/Refusal.h"
#include "platform/io/Base64.h"

namespace Backend {
namespace {

/// Where a table lies in the buffer. The verifier has made sure that its vtable can be read.
struct Span {
    size_t start = 0;
    size_t size = 0;
};

Span SpanOf(const uint8_t* buffer, const void* table) {
    const auto* start = static_cast<const uint8_t*>(table);
    // A table begins with a signed offset that is subtracted to reach its vtable, whose second
    // 16-bit field holds the table's size.
    const uint8_t* vtable = start - flatbuffers::ReadScalar<flatbuffers::soffset_t>(start);
    return {size_t(start - buffer), flatbuffers::ReadScalar<flatbuffers::voffset_t>(vtable + 2)};
}

/// The format lets many entries point at one table, which would tell of one event many times over.
bool EachHasItsOwnTable(std::vector<Span> spans) {
    // Once sorted, comparing neighbours is enough: after a table at 40 of size 12, the next must
    // start at 52 or later.
    std::ranges::sort(spans, {}, &Span::start);
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].start < spans[i - 1].start + std::max<size_t>(spans[i - 1].size, 1)) return false;
    return true;
}

} // namespace

PlayEvidence::PlayEvidence(const std::string& text)
    : bytes(Engine::Base64::Decode(Engine::Base64::FromWebSafe(text)).value_or("")) {
    const auto* buffer = reinterpret_cast<const uint8_t*>(bytes.data());
    flatbuffers::Verifier verifier(buffer, bytes.size());
    Require(Tavrin::PLOG::VerifyPlayLogBuffer(verifier), Code::MALFORMED, "the play log is damaged");

    const auto* logs = Tavrin::PLOG::GetPlayLog(buffer)->Logs();
    if (!logs) return;
    std::vector<Span> spans;
    spans.reserve(logs->size());
    events.reserve(logs->size());
    for (const Tavrin::PLOG::Log* log : *logs) {
        spans.push_back(SpanOf(buffer, log));
        const Event event{Type(log->Type()), log->Time(), log->X(), log->Y()};
        // Equal times pass: 0, 5, 5 is accepted, but 5, 4 is refused.
        Require(event.time >= 0 && (events.empty() || event.time >= events.back().time), Code::MALFORMED,
                "the play log's times run backwards");
        events.push_back(event);
        if (event.type == HIT_FOOD) ++food;
        // Later clears change nothing. Widening before multiplying keeps a large time from
        // overflowing an int; 1234 becomes 12340.
        if (event.type == CLEAR && !clearTime) clearTime = int64_t(event.time) * 10;
    }
    Require(EachHasItsOwnTable(std::move(spans)), Code::MALFORMED, "the play log tells of one event many times");
}

} // namespace Backend
