#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Bytes as one run of bits, each byte's most significant bit first.
namespace Tavrin::BaseEncoding::BitStream {

/// Zero past the end.
inline bool Get(std::string_view bytes, size_t bit) {
    return bit / 8 < bytes.size() && (bytes[bit / 8] & 0x80 >> bit % 8);
}

/// Does nothing past the end.
inline void Set(std::string& bytes, size_t bit) {
    if (bit / 8 < bytes.size()) bytes[bit / 8] |= static_cast<char>(0x80 >> bit % 8);
}

inline size_t DivideRoundingUp(size_t count, size_t by) {
    return (count + by - 1) / by;
}

} // namespace Tavrin::BaseEncoding::BitStream
