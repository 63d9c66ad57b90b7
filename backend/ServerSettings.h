#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/data/JsonFields.h"
#include "backend/data/Rules.h"
#include "backend/data/StoreRescue.h"

namespace Backend {

/// What one address may take from a shared server, so that no stranger can crowd out the players. Inside the game
/// requests come from no address, and none of it applies.
struct ServerLimits {
    /// Connections open at once from one address (an IPv6 /64 counting as one), and in all. The second is also held
    /// below the number of files that the process may open.
    int connectionsPerAddress = 0;
    int connections = 0;
    /// New connections from one address: this many at once, and as many again over each second.
    int newConnectionsPerSecond = 0;
    /// Megabytes of requests and replies held in memory at once, in all and for one address.
    int bufferedMegabytes = 0;
    int bufferedMegabytesPerAddress = 0;
    /// Seconds for a TLS handshake; for a whole request, from its first byte to its last, and for its reply to be
    /// taken; and for a connection that waits for its next request.
    int handshakeSeconds = 0;
    int requestSeconds = 0;
    int idleSeconds = 0;
    /// New accounts, and error reports, from one address: this many at once, and this many more over each hour.
    int newAccountsPerHour = 0;
    int errorReportsPerHour = 0;

    /// The packaged limits with `changes` laid over them. Throws for an unknown key, or for a limit that is not above
    /// 0.
    static ServerLimits Load(const Json& changes);

    BACKEND_FIELDS(connectionsPerAddress, connections, newConnectionsPerSecond, bufferedMegabytes,
                   bufferedMegabytesPerAddress, handshakeSeconds, requestSeconds, idleSeconds, newAccountsPerHour,
                   errorReportsPerHour)
};

struct ServerSettings {
    /// Takes `ENC_SALT`, `SERVER_RULES`, `SERVER_LIMITS` and `ACCEPT_TEST_RECEIPTS` from the configuration. Where the
    /// last is not set, only a server that is `embedded` in the game accepts test receipts.
    static ServerSettings FromConfig(std::filesystem::path database, bool embedded);

    /// ":memory:" keeps nothing.
    std::filesystem::path database;
    /// Where the store is copied whenever a request has changed it, and whence it comes back when it is damaged: at
    /// the start or later. Empty, there is no copy, and a damaged store stops the server.
    std::filesystem::path lastGoodCopy;
    /// What a copy leaves free on its disk at the least, for the game's other files: a few pages of each database's
    /// next changes. With less room a copy is not made.
    uintmax_t copySpareRoom = 48 * 1024;
    /// Told, on the thread that found it, when the store was damaged or lost and another is about to take its place,
    /// or when a sign-in finds that the store lost its latest changes. It returns once the player's word of it is kept.
    std::function<void(StoreRescue::Outcome)> onStoreReplaced;
    /// Asked, on the request's thread, about a player id that the store has no account for: true when the player had
    /// one here before, so that the store lost it, and `onStoreReplaced` is told `Afresh` as the new one is made.
    std::function<bool(std::string_view playerId)> hadAccount;
    std::string cipherKey;
    Rules rules;
    bool acceptTestReceipts = false;
    /// Makes the seeds of runs repeatable; unset, each is drawn from the secure source. Tokens never are repeatable.
    std::optional<uint64_t> seed;
    ServerLimits limits = ServerLimits::Load(nullptr);
};

} // namespace Backend
