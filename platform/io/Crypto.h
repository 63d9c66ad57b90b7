#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// Digests, AES and unguessable bytes. Binary data travels in `std::string`. Safe on any thread.
namespace Engine::Crypto {

/// A key of the wrong length, or a cipher text that does not decipher. The message never quotes either.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The 16 bytes of the digest.
std::string Md5(std::string_view data);
/// The 32 bytes of the digest.
std::string Sha256(std::string_view data);

/// AES-256 in CBC mode with PKCS7 padding, under a 32-byte key and a 16-byte initialisation vector.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// From the system's secure source, whatever the game's generators were seeded with.
std::string RandomBytes(size_t count);

/// Two lower-case digits for each byte.
std::string Hex(std::string_view bytes);

} // namespace Engine::Crypto
