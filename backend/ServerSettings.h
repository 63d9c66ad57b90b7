#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "backend/data/Rules.h"

namespace Backend {

struct ServerSettings {
    /// Takes `ENC_SALT`, `SERVER_RULES` and `ACCEPT_TEST_RECEIPTS` from the configuration. Where the last is not set,
    /// only a server that is `embedded` in the game accepts test receipts.
    static ServerSettings FromConfig(std::filesystem::path database, bool embedded);

    /// ":memory:" keeps nothing.
    std::filesystem::path database;
    std::string cipherKey;
    Rules rules;
    bool acceptTestReceipts = false;
    /// Makes the seeds of runs repeatable; unset, each is drawn from the secure source. Tokens never are repeatable.
    std::optional<uint64_t> seed;
};

} // namespace Backend
