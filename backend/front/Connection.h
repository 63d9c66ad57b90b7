#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "backend/front/Body.h"
#include "backend/front/Channel.h"
#include "backend/front/Quotas.h"
#include "backend/front/RequestReader.h"

namespace Backend::Front {

/// How long a connection may take over each thing.
struct Deadlines {
    Clock::duration handshake;
    /// A whole request from its first byte to its last, and then its reply.
    Clock::duration request;
    /// Waiting for the next request.
    Clock::duration idle;
};

/// One client's connection, from its handshake to its close, moved on by the event loop whenever its socket may be
/// ready. It hands out each request that the server must answer, and answers the malformed ones itself. Every phase
/// but waiting for the server has a deadline, so a client that is slow on purpose holds nothing for long. What it holds
/// of a request, in the server's hands or of a reply, and what its TLS handshake takes, counts against its share; a
/// request that would take it beyond is answered 503 and the connection closed, a reply beyond it is not sent, and a
/// handshake beyond it ends the connection. A request under way may also have to give way to a small one of another
/// connection, which the share tells through the event loop, which then closes it.
class Connection {
public:
    /// DRAINING follows the answer to a body too large to read: what is left of it is dropped unread for a moment,
    /// so that a client still sending it is not cut off before it sees the answer.
    enum class Phase { HANDSHAKE, IDLE, READING, WORKING, WRITING, DRAINING, CLOSED };

    /// What the server is asked.
    struct Request {
        /// Under the base path, as in "/api/status".
        std::string path;
        Body form;
    };

    Connection(std::unique_ptr<Channel> channel, Quotas::Share share, const Deadlines& deadlines,
               Clock::time_point now);

    /// Does all that needs no waiting, and answers a request for the server once it is whole.
    std::optional<Request> Pump(Clock::time_point now);
    /// The server's envelope for the request that `Pump` handed out. Pump again to send it.
    void Answer(std::string envelope, Clock::time_point now);
    /// Closes after the request under way, if any; one that is only waiting ends at once.
    void Finish();
    /// Ends at once, saying goodbye to the client.
    void Close();

    Phase phase() const { return current; }
    const std::string& peer() const { return share.peer(); }
    /// Whether the last `Pump` stopped with bytes still to read, so that no fast client keeps the others waiting.
    bool hasMore() const { return more; }
    /// Whether it has outlived the deadline of its phase. The server's own time never counts.
    bool Overdue(Clock::time_point now) const { return current != Phase::WORKING && now >= deadline; }

private:
    /// Reads on; answers a request for the server once it is whole.
    std::optional<Request> Read(Clock::time_point now);
    /// What a whole request asks of the server, or its own answer.
    std::optional<Request> Take(Clock::time_point now);
    void Respond(int status, const std::string& body, Clock::time_point now);
    /// Tells a client that waits for it to send its body, as soon as the head is read and the body is wanted. False
    /// when the client has gone.
    bool GoOnIfAsked();
    /// Sends what it can of a 100 (Continue) that is under way, and the rest on a later turn. False when the client has
    /// gone.
    bool SendInterim();
    /// Holds in the share what the connection holds now, for `what`; false when that is more than the share may take.
    bool Settle(Quotas::Room::For what);
    /// Refuses the request under way, and frees its body, when what the connection holds is more than its share.
    bool OverShare(Clock::time_point now);
    void Enter(Phase phase, Clock::time_point now);
    /// Ends a connection that is broken, without a word.
    void Drop() { current = Phase::CLOSED; }

    std::unique_ptr<Channel> channel;
    Quotas::Share share;
    Deadlines deadlines;
    RequestReader reader;
    Phase current;
    Clock::time_point deadline;
    /// When the first byte of the request under way came, while it is not yet whole.
    std::optional<Clock::time_point> begun;
    std::string reply;
    /// The room taken by the form that the server is answering, and its length.
    size_t working = 0;
    size_t workingLength = 0;
    size_t replySent = 0;
    bool closeAfterReply = false;
    bool finishing = false;
    int answered = 0;
    bool more = false;
};

} // namespace Backend::Front
