#include "backend/front/Channel.h"

#include <openssl/err.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Backend::Front {
namespace {

/// Of OpenSSL 3.0, for a handshake under way: about 47 KB once the client has spoken, most of it room for the
/// handshake's messages, whether or not all of its greeting has come; and a greeting longer than 16 KB is kept whole,
/// in a buffer a third larger (it may run to 128 KB).
constexpr size_t HANDSHAKE_ROOM = 48 << 10;
constexpr size_t ROOM_PER_BYTE_READ = 2;

Channel::Status FromErrno() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Channel::Status::WAIT : Channel::Status::CLOSED;
}

} // namespace

Channel::Channel(int socket, SSL_CTX* context) : socket(socket) {
    if (!context) return;
    tls = SSL_new(context);
    if (tls && SSL_set_fd(tls, socket) == 1) {
        SSL_set_accept_state(tls);
        return;
    }
    SSL_free(tls);
    tls = nullptr;
    ERR_clear_error();
    // With no TLS to speak, the connection can only end.
    broken = true;
}

Channel::~Channel() {
    if (tls) SSL_free(tls);
    ::close(socket);
}

Channel::Status Channel::Failed(int result) {
    const int error = SSL_get_error(tls, result);
    ERR_clear_error();
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) return Status::WAIT;
    if (error == SSL_ERROR_SYSCALL && result < 0) return FromErrno();
    return Status::CLOSED;
}

Channel::Status Channel::Handshake() {
    if (broken) return Status::CLOSED;
    if (!tls) return Status::READY;
    // OpenSSL makes room for a whole record as soon as it reads, so it waits until the client has said something.
    if (!greeted) {
        char first = 0;
        const ssize_t result = ::recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT);
        if (result <= 0) return result == 0 ? Status::CLOSED : FromErrno();
        greeted = true;
    }
    ERR_clear_error();
    const int result = SSL_do_handshake(tls);
    return result == 1 ? Status::READY : Failed(result);
}

size_t Channel::handshakeRoom() const {
    if (!tls || !greeted || SSL_is_init_finished(tls)) return 0;
    return HANDSHAKE_ROOM + ROOM_PER_BYTE_READ * size_t(BIO_number_read(SSL_get_rbio(tls)));
}

Channel::Status Channel::Read(std::string& into, size_t most) {
    const size_t had = into.size();
    into.resize(had + most);
    size_t count = 0;
    Status status = Status::READY;
    if (tls) {
        ERR_clear_error();
        const int result = SSL_read_ex(tls, into.data() + had, most, &count);
        if (result != 1) status = Failed(result);
    } else {
        const ssize_t result = ::recv(socket, into.data() + had, most, 0);
        if (result > 0) count = size_t(result);
        status = result > 0 ? Status::READY : result == 0 ? Status::CLOSED : FromErrno();
    }
    into.resize(had + count);
    return status;
}

Channel::Status Channel::Write(std::string_view bytes, size_t& sent) {
    sent = 0;
    if (bytes.empty()) return Status::READY;
    if (tls) {
        ERR_clear_error();
        const int result = SSL_write_ex(tls, bytes.data(), bytes.size(), &sent);
        return result == 1 ? Status::READY : Failed(result);
    }
    const ssize_t result = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (result >= 0) sent = size_t(result);
    return result >= 0 ? Status::READY : FromErrno();
}

void Channel::Close() {
    if (tls && SSL_is_init_finished(tls)) {
        ERR_clear_error();
        SSL_shutdown(tls);
        ERR_clear_error();
    }
    ::shutdown(socket, SHUT_WR);
}

} // namespace Backend::Front
