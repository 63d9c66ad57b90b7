#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Rijndael with a 256-bit block, in ECB mode with zero padding: the cipher that the game server's protocol speaks.
/// It is not AES, whose block is 128 bits. One object may be used by several threads at once.
class Rijndael256 {
public:
    static constexpr size_t BLOCK_SIZE = 32;

    /// Throws `Crypto::Error` unless the key has 16, 24 or 32 bytes.
    explicit Rijndael256(std::string_view key);

    /// Fills the last block with zero bytes. Nothing enciphers to nothing.
    std::string Encrypt(std::string_view plain) const;
    /// Leaves the padding in place. Throws `Crypto::Error` unless given whole blocks.
    std::string Decrypt(std::string_view cipher) const;

private:
    static constexpr size_t ROUNDS = 14;
    /// Eight columns of four bytes, the first row in the lowest byte.
    using Block = std::array<uint32_t, BLOCK_SIZE / 4>;

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

    std::array<Block, ROUNDS + 1> roundKeys;
};

} // namespace Engine
