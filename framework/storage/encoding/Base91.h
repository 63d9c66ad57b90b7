#pragma once

#include "framework/storage/encoding/Base.h"

namespace Tavrin::BaseEncoding {

/// basE91: each pair of digits carries 13 or 14 bits. Decoding skips white space.
class Base91 : public Base {
public:
    static constexpr std::string_view DefaultAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,./:;<=>?@[]^_`{|}~\"";
    static constexpr char32_t DefaultSpecial = 0;

    explicit Base91(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    TextEncoding textEncoding = {});

    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;
};

} // namespace Tavrin::BaseEncoding
