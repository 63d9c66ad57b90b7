#pragma once

#include "framework/storage/encoding/Base.h"

namespace Tavrin::BaseEncoding {

/// A codec in which each character stands for a whole number of bits, most significant first.
class PowerOfTwoCodec : public Base {
public:
    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;

protected:
    using Base::Base;

    /// Bits that do not fill a byte are dropped.
    std::string Pack(const Digits& digits) const;

private:
    size_t digitBits() const { return blockBitsCount / blockCharsCount; }
    /// Calls `step` with the index of each digit. Threads get whole blocks, and so never the same byte.
    template <class Step>
    void ForEachDigit(size_t count, Step step) const;
};

/// Base 32 of RFC 4648, padded.
class Base32 : public PowerOfTwoCodec {
public:
    static constexpr std::string_view DefaultAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    static constexpr char32_t DefaultSpecial = '=';

    explicit Base32(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    TextEncoding textEncoding = {})
        : PowerOfTwoCodec(32, alphabet, special, std::move(textEncoding)) {}

    bool HasSpecial() const override { return true; }
};

/// z-base-32, which is meant to be read out and typed in: it has no padding, and decoding skips white space.
class ZBase32 : public PowerOfTwoCodec {
public:
    static constexpr std::string_view DefaultAlphabet = "ybndrfg8ejkmcpqxot1uwisza345h769";
    static constexpr char32_t DefaultSpecial = 0;

    explicit ZBase32(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                     TextEncoding textEncoding = {})
        : PowerOfTwoCodec(32, alphabet, special, std::move(textEncoding)) {}

    std::string Decode(std::string_view text) const override { return Pack(SpacedDigitsOf(text)); }
};

/// Base 64 of RFC 4648, padded.
class Base64 : public PowerOfTwoCodec {
public:
    static constexpr std::string_view DefaultAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr char32_t DefaultSpecial = '=';

    explicit Base64(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    TextEncoding textEncoding = {}, bool parallel = false)
        : PowerOfTwoCodec(64, alphabet, special, std::move(textEncoding), parallel) {}

    bool HasSpecial() const override { return true; }
};

/// One printable character for each byte.
class Base256 : public PowerOfTwoCodec {
public:
    /// Printable ASCII without space and double quote, then U+00A0 to U+0142.
    static std::string DefaultAlphabet();
    static constexpr char32_t DefaultSpecial = 0;

    explicit Base256(std::string_view alphabet = DefaultAlphabet(), char32_t special = DefaultSpecial,
                     TextEncoding textEncoding = {})
        : PowerOfTwoCodec(256, alphabet, special, std::move(textEncoding)) {}
};

} // namespace Tavrin::BaseEncoding
