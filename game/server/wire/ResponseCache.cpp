/*
 * Stamps a cached reply with both wall-clock and start-up time: the first judges its age, the
 * second runs down its timers.
 */
#include "game/server/wire/ResponseCache.h"

#include "framework/core/time/TimeUtil.h"
#include "platform/scene/Time.h"

namespace {

/// A reply this close to its end is not worth showing.
constexpr double LEAST_SECONDS_LEFT = 5;

} // namespace

ResponseCache::ResponseCache(Engine::Json body) {
    Update(std::move(body));
}

void ResponseCache::Update() {
    time = Tavrin::TimeUtil::GetTimeStamp();
    realtimeSinceStartup = float(Engine::Time::realNow());
}

void ResponseCache::Update(Engine::Json newBody) {
    body = std::move(newBody);
    Update();
}

bool ResponseCache::CountDown(const char* part) {
    if (!body.contains(part) || !body[part].contains("remainTime")) return false;
    Engine::Json& remainTime = body[part]["remainTime"];
    if (!remainTime.is_number_integer()) return false;
    // Stored at 100 s with 60 left and read at 130 s, this gives 30.
    const double left = double(realtimeSinceStartup) + remainTime.get<int>() - float(Engine::Time::realNow());
    if (left <= LEAST_SECONDS_LEFT) return false;
    remainTime = int(left);
    // The new stamp must go with the new value, or the next call would subtract the same seconds
    // again.
    Update();
    return true;
}

bool ResponseCache::IsYoungerThan(int seconds) const {
    return Tavrin::TimeUtil::GetTimeStamp() < time + seconds;
}
