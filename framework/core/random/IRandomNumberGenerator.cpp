/*
 * Reduces a text of any length to a 32-bit seed by hashing, then passes it to the subclass's
 * integer `Seed`.
 */
#include "framework/core/random/IRandomNumberGenerator.h"

#include <openssl/sha.h>

namespace Tavrin {

void IRandomNumberGenerator::Seed(std::string_view seed) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest);
    Seed(digest[0] | digest[1] << 8 | digest[2] << 16 | uint32_t(digest[3]) << 24);
}

} // namespace Tavrin
