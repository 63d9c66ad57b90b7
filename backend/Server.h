#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/Allowance.h"
#include "backend/RunSeeds.h"
#include "backend/ServerSettings.h"
#include "backend/data/Calendar.h"
#include "backend/data/Store.h"
#include "backend/wire/Wire.h"
#include "platform/base/WallClock.h"

namespace Backend {

/// The game server, whatever carries its requests. Each request is one transaction, committed before its reply, and a
/// refused one changes nothing, but for an operation that sets `Call::refusal`. Safe on any thread; time is the
/// `WallClock`'s, and a run's length is measured on its steady clock (see `Call::runClock`).
class Server {
public:
    /// Throws when the key or the database is unusable. With `lastGoodCopy`, a damaged database is replaced.
    explicit Server(ServerSettings settings);

    /// Answers a URL-encoded form sent to a path such as "/api/status" with the reply's envelope. It never throws.
    /// `peer` names the sender's address, for the limits of what one address may add; inside the game it is empty.
    std::string Handle(std::string_view path, std::string_view form, std::string_view peer = {});
    static bool Serves(std::string_view path);

    /// Runs `work` as one transaction between requests. For tools, tests and the program that embeds the server: no
    /// request leads here.
    void WithStore(const std::function<void(Store&)>& work);

    const Rules& rules() const { return settings.rules; }
    const ServerLimits& limits() const { return settings.limits; }
    int currentSeason() const;

    /// Copies the store to `lastGoodCopy`, if there is one, the store is whole and its disk has room for a copy and
    /// `copySpareRoom` more. It reads the whole store. A copy that is not kept is a warning, once until one is.
    void KeepCopy();

private:
    Json Perform(std::string_view path, const Request& request, std::string_view peer);
    /// See `Call::runClock`.
    int64_t RunClock() const;
    std::unique_ptr<Store> OpenStore();
    /// With the lock held.
    void CopyStore();
    /// Replaces a store found damaged while it was in use. False when there is no copy to replace it with.
    bool ReplaceStore(const Engine::Sqlite::Error& damage);

    const ServerSettings settings;
    const Wire wire;
    const Calendar calendar;
    Allowances allowances;
    const Engine::WallClock::TimePoint startedAt = Engine::WallClock::Now();
    const Engine::WallClock::SteadyPoint steadyStart = Engine::WallClock::Steady();

    /// Guards the three below.
    std::mutex mutex;
    std::unique_ptr<Store> store;
    RunSeeds runSeeds;
    /// Keeps a full disk from filling the log too: the copy's failures are told once, until one succeeds.
    bool copyFailing = false;
};

} // namespace Backend
