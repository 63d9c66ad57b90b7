#pragma once

#include <openssl/ssl.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Backend::Front {

/// The bytes of one accepted socket, in the clear or through TLS, and never waiting: every call does what it can now
/// and says whether more must wait for the socket. Owns the socket.
class Channel {
public:
    enum class Status {
        /// Done, or some bytes moved.
        READY,
        /// Nothing more until the socket is ready again.
        WAIT,
        /// The peer has gone, or broke the protocol.
        CLOSED,
    };

    /// With `tls` null the bytes pass in the clear.
    Channel(int socket, SSL_CTX* tls);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    /// READY once the TLS handshake is over; at once in the clear.
    Status Handshake();
    /// What OpenSSL holds for a TLS handshake under way, from when the client has spoken until it is over; 0 when
    /// none is.
    size_t handshakeRoom() const;
    /// Appends up to `most` bytes.
    Status Read(std::string& into, size_t most);
    /// Sends from the front of `bytes` and counts what went in `sent`.
    Status Write(std::string_view bytes, size_t& sent);
    /// Says goodbye as far as that takes no waiting; the socket closes with the channel.
    void Close();

private:
    /// What a TLS call that moved nothing means.
    Status Failed(int result);

    int socket;
    SSL* tls = nullptr;
    bool broken = false;
    /// Whether the client's first bytes have come.
    bool greeted = false;
};

} // namespace Backend::Front
