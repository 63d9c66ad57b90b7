#pragma once

#include <stdexcept>

namespace Backend {

/// The codes of a reply. The client tells apart 405, 423, the rest below 500, and 500.
enum class Code {
    OK = 0,
    MALFORMED = 400,
    UNPAID = 402,
    LOCKED = 403,
    UNKNOWN = 404,
    BAD_TOKEN = 405,
    OUT_OF_TURN = 409,
    TOO_LARGE = 413,
    OLD_CLIENT = 423,
    TOO_MANY = 429,
    SERVER_FAULT = 500,
};

/// Ends a request with a code, and undoes whatever it had changed. The reason is sent, and never quotes the request.
class Refusal : public std::runtime_error {
public:
    Refusal(Code code, const char* reason) : std::runtime_error(reason), code(code) {}

    Code code;
};

inline void Require(bool condition, Code code, const char* reason) {
    if (!condition) throw Refusal(code, reason);
}

} // namespace Backend
