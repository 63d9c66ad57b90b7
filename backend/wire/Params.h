#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Backend {

/// The "key=value&..." text inside an enciphered field. Whatever is malformed throws `Refusal`.
class Params {
public:
    Params() = default;
    explicit Params(std::string_view text);

    /// Empty when missing.
    const std::string& Text(std::string_view key) const;
    /// A whole number that must be there and must not be negative.
    int Number(std::string_view key) const;
    /// Every parameter but `leftOut`, in a text that no other set of parameters gives.
    std::string Joined(std::string_view leftOut) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace Backend
