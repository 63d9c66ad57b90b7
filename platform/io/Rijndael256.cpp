/*
 * Enciphers and deciphers strings in blocks of 32 bytes, each block on its own. The constructor
 * stretches the key into fifteen round keys, which are only read afterwards. `Encrypt` and
 * `Decrypt` settle the length and let `ForEachBlock` carry each block into eight column words and
 * back. The tables are computed at compile time from arithmetic in the field; enciphering uses the
 * combined ones, while deciphering undoes the steps one by one in reverse order.
 */
#include "platform/io/Rijndael256.h"

#include <bit>
#include <cstring>

#include "platform/io/Crypto.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Columns are copied straight from and to bytes");

using Columns = std::array<uint32_t, 8>;
using ByteTable = std::array<uint8_t, 256>;

/// Doubles each of four bytes in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint32_t Twice(uint32_t bytes) {
    // The top bit of each byte is masked off before the shift, so nothing spills into the
    // neighbouring byte, and comes back as 0x1b where it was set: 0x80 becomes 0x1b, 0x01 becomes
    // 0x02.
    return ((bytes & 0x7f7f7f7f) << 1) ^ (((bytes >> 7) & 0x01010101) * 0x1b);
}

/// A byte's inverse in the field, followed by the affine map.
constexpr ByteTable SUBSTITUTE = [] {
    ByteTable powersOfThree{1};
    // Three times a value is the value plus its double, and addition is XOR. The powers of three
    // run through all 255 nonzero bytes before they return to 1 at index 255.
    for (size_t i = 1; i < 256; ++i) powersOfThree[i] = powersOfThree[i - 1] ^ Twice(powersOfThree[i - 1]);
    // Zero has no inverse and counts as its own, which leaves the constant alone. The loop below
    // never reaches this entry.
    ByteTable table{0x63};
    for (size_t i = 0; i < 255; ++i) {
        // Exponents that add up to 255 multiply to 1. The byte 1 is its own inverse: 1, 2, 4, 8
        // and 16 XOR to 0x1f, and with 0x63 that gives 0x7c.
        const uint8_t inverse = powersOfThree[255 - i];
        table[powersOfThree[i]] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                                  std::rotl(inverse, 4) ^ 0x63;
    }
    return table;
}();

constexpr ByteTable UNSUBSTITUTE = [] {
    ByteTable table{};
    for (size_t i = 0; i < 256; ++i) table[SUBSTITUTE[i]] = static_cast<uint8_t>(i);
    return table;
}();

/// How many columns to the right each row takes its bytes from. With eight columns these are not AES's offsets.
using RowShifts = std::array<size_t, 4>;
constexpr RowShifts SHIFT = {0, 1, 3, 4};
// Each offset and its counterpart in `SHIFT` add up to 0 or 8, a full turn of the block.
constexpr RowShifts UNSHIFT = {0, 7, 5, 4};

uint32_t SubstituteRow(uint32_t column, size_t row, const ByteTable& table) {
    return uint32_t{table[(column >> (8 * row)) & 0xff]} << (8 * row);
}

uint32_t SubstituteWord(uint32_t word) {
    uint32_t result = 0;
    for (size_t row = 0; row < 4; ++row) result |= SubstituteRow(word, row, SUBSTITUTE);
    return result;
}

Columns SubstituteAndShift(const Columns& block, const ByteTable& table, const RowShifts& shifts) {
    Columns result{};
    for (size_t column = 0; column < block.size(); ++column)
        for (size_t row = 0; row < 4; ++row)
            result[column] |= SubstituteRow(block[(column + shifts[row]) % block.size()], row, table);
    return result;
}

// Each row becomes twice itself, plus three times the next row, plus the other two. A column of
// 0x00000001 mixes to 0x03010102.
constexpr uint32_t Mix(uint32_t column) {
    const uint32_t next = std::rotr(column, 8);
    return Twice(column ^ next) ^ next ^ std::rotr(column, 16) ^ std::rotr(column, 24);
}

/// A byte of each row substituted and mixed into a column, so that a round costs one look-up for each byte. Mixing is
/// linear: a column mixes to what its four rows mix to, each alone.
constexpr std::array<std::array<uint32_t, 256>, 4> SUBSTITUTE_AND_MIX = [] {
    std::array<std::array<uint32_t, 256>, 4> tables{};
    for (size_t row = 0; row < 4; ++row)
        for (size_t i = 0; i < 256; ++i) tables[row][i] = Mix(uint32_t{SUBSTITUTE[i]} << (8 * row));
    return tables;
}();

/// The inverse polynomial is the forward one times 4x^2 + 5.
uint32_t Unmix(uint32_t column) {
    return Mix(column ^ Twice(Twice(column ^ std::rotr(column, 16))));
}

void AddKey(Columns& block, const Columns& key) {
    for (size_t column = 0; column < block.size(); ++column) block[column] ^= key[column];
}

// Needs a whole number of blocks, since a shorter rest would be copied past the end of the string.
// An empty string passes through untouched.
template <class Step>
std::string ForEachBlock(std::string bytes, Step step) {
    Columns block;
    for (size_t at = 0; at < bytes.size(); at += sizeof block) {
        std::memcpy(block.data(), &bytes[at], sizeof block);
        step(block);
        std::memcpy(&bytes[at], block.data(), sizeof block);
    }
    return bytes;
}

} // namespace

Rijndael256::Rijndael256(std::string_view key) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw Crypto::Error("A Rijndael key must have 16, 24 or 32 bytes");

    const size_t keyWords = key.size() / 4;
    std::array<uint32_t, sizeof roundKeys / 4> words;
    std::memcpy(words.data(), key.data(), key.size());
    uint32_t roundConstant = 1;
    for (size_t i = keyWords; i < words.size(); ++i) {
        uint32_t word = words[i - 1];
        if (i % keyWords == 0) {
            word = SubstituteWord(std::rotr(word, 8)) ^ roundConstant;
            // Doubling in the field keeps the constant within one byte: after 0x80 comes 0x1b.
            roundConstant = Twice(roundConstant);
        } else if (keyWords == 8 && i % keyWords == 4) {
            // Only a key of 32 bytes has this extra substitution, halfway between two constants.
            word = SubstituteWord(word);
        }
        words[i] = words[i - keyWords] ^ word;
    }
    roundKeys = std::bit_cast<decltype(roundKeys)>(words);
}

std::string Rijndael256::Encrypt(std::string_view plain) const {
    std::string padded(plain);
    // Rounds up to whole blocks: 33 bytes become 64, but 32 stay 32, with no block of padding
    // added. The original length is not recorded.
    padded.resize((plain.size() + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE, '\0');
    return ForEachBlock(std::move(padded), [this](Block& block) { EncryptBlock(block); });
}

std::string Rijndael256::Decrypt(std::string_view cipher) const {
    if (cipher.size() % BLOCK_SIZE != 0) throw Crypto::Error("The cipher text is not a whole number of blocks");
    return ForEachBlock(std::string(cipher), [this](Block& block) { DecryptBlock(block); });
}

void Rijndael256::EncryptBlock(Block& block) const {
    AddKey(block, roundKeys[0]);
    for (size_t round = 1; round < ROUNDS; ++round) {
        const auto& [row0, row1, row2, row3] = SUBSTITUTE_AND_MIX;
        // Starts from the round key, so the look-ups are added onto it. The result needs its own
        // variable because later columns still read the old block.
        Columns mixed = roundKeys[round];
        for (size_t column = 0; column < block.size(); ++column)
            mixed[column] ^= row0[block[column] & 0xff] ^ row1[(block[(column + SHIFT[1]) % 8] >> 8) & 0xff] ^
                             row2[(block[(column + SHIFT[2]) % 8] >> 16) & 0xff] ^
                             row3[block[(column + SHIFT[3]) % 8] >> 24];
        block = mixed;
    }
    // The last round does not mix, so it cannot use the combined tables.
    block = SubstituteAndShift(block, SUBSTITUTE, SHIFT);
    AddKey(block, roundKeys[ROUNDS]);
}

void Rijndael256::DecryptBlock(Block& block) const {
    for (size_t round = ROUNDS; round >= 1; --round) {
        AddKey(block, roundKeys[round]);
        // The key is removed before unmixing because enciphering added it after mixing. The first
        // pass undoes the last round, which had no mixing.
        if (round < ROUNDS)
            for (uint32_t& column : block) column = Unmix(column);
        block = SubstituteAndShift(block, UNSUBSTITUTE, UNSHIFT);
    }
    AddKey(block, roundKeys[0]);
}

} // namespace Engine
