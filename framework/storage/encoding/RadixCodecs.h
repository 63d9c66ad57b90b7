#pragma once

#include "framework/storage/encoding/Base.h"

namespace Tavrin::BaseEncoding {

/// A codec for any alphabet of two characters or more. It cuts the bits into blocks, of the size that wastes least, and
/// writes each block as a number; a shorter last block takes fewer digits, so nothing is padded.
///
/// With more than 256 characters two lengths of input can share a length of text. `Encode` throws `std::length_error`
/// where decoding would pick the wrong one.
class RadixCodec : public Base {
public:
    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;

    uint32_t BlockMaxBitsCount() const { return blockMaxBitsCount; }
    /// Whether a block's most significant digit comes first.
    bool ReverseOrder() const { return reverseOrder; }

protected:
    /// Throws `std::invalid_argument` when not even one character's bits fit into a block.
    RadixCodec(std::string_view alphabet, uint32_t blockMaxBitsCount, TextEncoding encoding, bool reverseOrder,
               bool parallel, bool maxCompression);

    const bool maxCompression;

private:
    struct Layout;

    /// The layout that a text's length and its last digits imply. It has no bytes when they fit none.
    Layout LayoutOf(const Digits& digits) const;

    uint32_t blockMaxBitsCount;
    bool reverseOrder;
};

/// Blocks of at most 64 bits.
class BaseN : public RadixCodec {
public:
    explicit BaseN(std::string_view alphabet, uint32_t blockMaxBitsCount = 32, TextEncoding encoding = {},
                   bool reverseOrder = false, bool parallel = false);
};

/// Blocks of any size, or with `maxCompression` the whole input as one number.
class BaseBigN : public RadixCodec {
public:
    explicit BaseBigN(std::string_view alphabet, uint32_t blockMaxBitsCount = 64, TextEncoding encoding = {},
                      bool reverseOrder = false, bool parallel = false, bool maxCompression = false)
        : RadixCodec(alphabet, blockMaxBitsCount, std::move(encoding), reverseOrder, parallel, maxCompression) {}

    bool MaxCompression() const { return maxCompression; }
};

} // namespace Tavrin::BaseEncoding
