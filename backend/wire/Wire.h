#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "backend/wire/Params.h"
#include "backend/wire/Refusal.h"
#include "platform/base/Json.h"
#include "platform/io/Rijndael256.h"

namespace Backend {

/// A deciphered form.
struct Request {
    std::string version;
    /// What the client says about itself.
    Params context;
    Params params;
};

/// Reads forms and writes reply envelopes, as docs/server.md describes them. Safe on any thread.
class Wire {
public:
    static constexpr size_t LARGEST_FORM = 2 << 20;

    /// Throws `std::runtime_error` unless the key has 16 bytes.
    explicit Wire(std::string_view key);

    /// Throws `Refusal`.
    Request Read(std::string_view form) const;
    std::string Accept(const Engine::Json& body) const;
    static std::string Refuse(const Refusal& refusal);

private:
    Params Decipher(std::string field) const;

    Engine::Rijndael256 cipher;
};

} // namespace Backend
