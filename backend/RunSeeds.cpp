/*
 * Answers each call with the next number of a Mersenne Twister if the constructor made one, and
 * otherwise with eight fresh random bytes copied into an integer.
 */
#include "backend/RunSeeds.h"

#include <cstring>
#include <string>

#include "platform/io/Crypto.h"

namespace Backend {

RunSeeds::RunSeeds(std::optional<uint64_t> repeatFrom) {
    if (repeatFrom) repeatable.emplace(*repeatFrom);
}

uint64_t RunSeeds::operator()() {
    if (repeatable) return (*repeatable)();
    const std::string bytes = Engine::Crypto::RandomBytes(sizeof(uint64_t));
    uint64_t seed = 0;
    std::memcpy(&seed, bytes.data(), sizeof(seed));
    return seed;
}

} // namespace Backend
