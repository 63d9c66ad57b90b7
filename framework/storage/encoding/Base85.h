#pragma once

#include "framework/storage/encoding/Base.h"

namespace Tavrin::BaseEncoding {

/// Ascii85: four bytes as five digits, and four zero bytes as "z", which the alphabet therefore must not contain.
class Base85 : public Base {
public:
    static constexpr std::string_view DefaultAlphabet =
        R"abc(!"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstu)abc";
    static constexpr char32_t DefaultSpecial = 0;
    static constexpr std::string_view Prefix = "<~";
    static constexpr std::string_view Postfix = "~>";

    explicit Base85(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    bool prefixPostfix = false, TextEncoding textEncoding = {});

    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;

    /// Whether the text stands between `Prefix` and `Postfix`.
    bool PrefixPostfix;
};

} // namespace Tavrin::BaseEncoding
