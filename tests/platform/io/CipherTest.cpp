/*
 * Compares hashes, two ciphers and Base64 with fixed expected results, so a changed output shows
 * even when encoding and decoding still agree with each other. The cipher tests also decrypt, to
 * show that the plain text comes back. Bad lengths, keys or padding must end in Crypto::Error,
 * while malformed Base64 is answered with an empty optional.
 */
#include <gtest/gtest.h>

#include "platform/io/Base64.h"
#include "platform/io/Crypto.h"
#include "platform/io/Rijndael256.h"

using namespace Engine;
using namespace std::string_literals;

namespace {

// Takes two digits at a time, so "60" gives 96 and becomes one byte. Digits must come in pairs, as
// a last one left alone would become a byte of its own.
std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    return bytes;
}

} // namespace

TEST(Crypto, DigestsMatchTheirStandards) {
    EXPECT_EQ(Crypto::Hex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Hex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Hex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, AesMatchesItsStandardAndRefusesWhatItCannotRead) {
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");

    const std::string cipher = Crypto::AesEncrypt(plain, key, iv);
    // These 16 bytes fill one block exactly, so the padding takes a second block of its own.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Crypto::Hex(cipher.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Crypto::AesDecrypt(cipher, key, iv), plain);

    // Without its padding block the text ends in 0x2a, or 42, which is no padding length for a
    // block of 16.
    EXPECT_THROW(Crypto::AesDecrypt(cipher.substr(0, 16), key, iv), Crypto::Error);
    EXPECT_THROW(Crypto::AesDecrypt(cipher.substr(0, 31), key, iv), Crypto::Error);
    EXPECT_THROW(Crypto::AesEncrypt(plain, "short", iv), Crypto::Error);
    EXPECT_THROW(Crypto::AesEncrypt(plain, key, ""), Crypto::Error);
}

TEST(Rijndael256, MatchesAnIndependentImplementation) {
    const Rijndael256 cipher("0123456789abcdef");
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"token=", "BiHC028O8tjJr8ZugWJ9aWGx0v-byf5tKqC9qpDE1L8,"},
        {std::string(33, 'a'),
         "m3rV9WfrONNmCzwiXdPyRJiFn5f85fv00Bx65WpZToVNBESBcXgzVI-IkgUKV4fKZfGJZrfot4KaRQKn-YKrUQ,,"}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::ToWebSafe(Base64::Encode(cipher.Encrypt(plain))), text);
        const std::string bytes = Base64::Decode(Base64::FromWebSafe(text)).value();
        // Decrypt leaves the zero padding on: the 6 bytes of "token=" come back as 32, the last 26
        // of them zero.
        EXPECT_EQ(cipher.Decrypt(bytes), plain + std::string(bytes.size() - plain.size(), '\0'));
    }
    // A full block gets no further padding here, unlike with AES.
    EXPECT_EQ(cipher.Encrypt(std::string(32, 'a')).size(), 32u);
    EXPECT_THROW(cipher.Decrypt(std::string(31, 'a')), Crypto::Error);
    EXPECT_THROW(Rijndael256("too short"), Crypto::Error);
}

TEST(Base64, FollowsItsStandardAndRefusesMalformedText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"fooba", "Zm9vYmE="}, {"\0\xfb\xff"s, "APv/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg== "), "foob");
    // Padding that is missing, surplus or followed by more text is refused, and so is the web-safe
    // alphabet until FromWebSafe has translated it.
    for (const char* text : {"Z", "Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v=", "Zm-v", "Zm9\xc3", "===="})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}
