#include "backend/wire/PlayEvidence.h"

#include "PlayLog_generated.h"
#include "backend/wire/Refusal.h"
#include "platform/io/Base64.h"

namespace Backend {
namespace {

constexpr int EVENT_HIT_FOOD = 11;
constexpr int EVENT_CLEAR = 32;

} // namespace

PlayEvidence::PlayEvidence(const std::string& text)
    : bytes(Engine::Base64::Decode(Engine::Base64::FromWebSafe(text)).value_or("")) {
    const auto* buffer = reinterpret_cast<const uint8_t*>(bytes.data());
    flatbuffers::Verifier verifier(buffer, bytes.size());
    Require(Tavrin::PLOG::VerifyPlayLogBuffer(verifier), Code::MALFORMED, "the play log is damaged");

    const auto* events = Tavrin::PLOG::GetPlayLog(buffer)->Logs();
    if (!events) return;
    for (const Tavrin::PLOG::Log* event : *events) {
        if (event->Type() == EVENT_HIT_FOOD) ++food;
        if (event->Type() == EVENT_CLEAR && !clearTime) clearTime = int64_t(event->Time()) * 10;
    }
}

} // namespace Backend
