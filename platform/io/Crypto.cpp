/*
 * Wraps OpenSSL's digests, AES cipher and random source so that callers deal only in strings and
 * `Error`. `Md5` and `Sha256` share `Digest`; both AES directions share `Aes`, which checks sizes,
 * runs the cipher and trims the result. No state of its own is kept between calls.
 */
#include "platform/io/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace Engine::Crypto {
namespace {

constexpr size_t AES_KEY_SIZE = 32;
constexpr size_t AES_BLOCK = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(data.data(), data.size(), Out(digest), nullptr, kind, nullptr))
        throw Error("The digest is not available");
    return digest;
}

std::string Aes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets the key and the vector as bare pointers and reads a fixed number of bytes, so
    // their sizes have to be checked first.
    if (key.size() != AES_KEY_SIZE) throw Error("An AES key must have 32 bytes");
    if (iv.size() != AES_BLOCK) throw Error("An AES initialisation vector must have 16 bytes");
    // Lengths are `int` in this interface, and the output may be a block longer than the input.
    if (input.size() > INT_MAX - AES_BLOCK) throw Error("The text is too long for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 16 bytes of text become 32 enciphered ones, and 5 become 16.
    std::string output(input.size() + AES_BLOCK, '\0');
    int body = 0;
    int tail = 0;
    // Each step runs only if the one before succeeded. The last one writes the final block behind
    // `body`, and checks the padding when deciphering.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) &&
                      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
    // The reasons would stay queued on this thread, and confuse its next TLS call.
    ERR_clear_error();
    if (!done) throw Error(encrypt ? "The text could not be enciphered" : "The text could not be deciphered");
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Md5(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string Sha256(std::string_view data) {
    return Digest(EVP_sha256(), data);
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(true, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(false, cipher, key, iv);
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // The buffer starts as zeros, so a failure has to throw rather than return it.
    if (RAND_bytes_ex(nullptr, Out(bytes), count, 0) != 1) throw Error("The system has no secure random source");
    return bytes;
}

std::string Hex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, so that a byte such as 0xAF gives the indexes 10 and 15 and never a negative one.
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

} // namespace Engine::Crypto
