#include "backend/front/Connection.h"

#include <algorithm>
#include <ctime>
#include <string_view>

#include "backend/wire/Wire.h"
#include "platform/base/WallClock.h"

namespace Backend::Front {
namespace {

constexpr std::string_view BASE_PATH = "/js";
constexpr size_t LONGEST_PATH = 100;
constexpr int REQUESTS_PER_CONNECTION = 1000;
constexpr size_t READ_SIZE = 16 * 1024;
/// What one connection may read before the others get their turn.
constexpr size_t READ_BUDGET = 16 * READ_SIZE;
/// How long the rest of a body too large to read is dropped for, after its answer.
constexpr auto DRAIN_TIME = std::chrono::seconds(2);
using For = Quotas::Room::For;

/// Only a POST under the base path goes on; everything else is turned away before its body is read.
bool IsForTheServer(const RequestReader::Head& head) {
    return head.method == "POST" && head.path.starts_with(BASE_PATH) && head.path.size() < LONGEST_PATH;
}

const char* ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 414: return "URI Too Long";
        case 503: return "Service Unavailable";
        default: return "Bad Request";
    }
}

/// Gives back the room of `text` at once, which assigning an empty string to it would keep.
void Free(std::string& text) {
    std::string().swap(text);
}

/// The time in the form that every reply carries, as in "Tue, 29 Dec 2026 14:07:12 GMT".
std::string HttpDate(std::time_t time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts)};
}

} // namespace

Connection::Connection(std::unique_ptr<Channel> channel, Quotas::Share share, const Deadlines& deadlines,
                       Clock::time_point now)
    : channel(std::move(channel)), share(std::move(share)), deadlines(deadlines), reader(Wire::LARGEST_FORM) {
    Enter(Phase::HANDSHAKE, now);
}

void Connection::Enter(Phase phase, Clock::time_point now) {
    current = phase;
    begun = phase == Phase::READING ? std::optional(now) : std::nullopt;
    switch (phase) {
        case Phase::HANDSHAKE: deadline = now + deadlines.handshake; break;
        case Phase::IDLE: deadline = now + deadlines.idle; break;
        case Phase::READING:
        case Phase::WRITING: deadline = now + deadlines.request; break;
        case Phase::DRAINING: deadline = now + DRAIN_TIME; break;
        case Phase::WORKING:
        case Phase::CLOSED: break;
    }
}

std::optional<Connection::Request> Connection::Pump(Clock::time_point now) {
    more = false;
    while (true) {
        switch (current) {
            case Phase::HANDSHAKE: {
                const Channel::Status status = channel->Handshake();
                if (status == Channel::Status::CLOSED) {
                    Drop();
                    break;
                }
                if (!Settle(For::HANDSHAKE)) {
                    Close();
                    break;
                }
                if (status == Channel::Status::WAIT) return std::nullopt;
                Enter(Phase::IDLE, now);
                break;
            }
            case Phase::IDLE:
            case Phase::READING:
            case Phase::DRAINING: {
                if (std::optional<Request> request = Read(now)) return request;
                if (more || current == Phase::IDLE || current == Phase::READING || current == Phase::DRAINING)
                    return std::nullopt;
                break;
            }
            case Phase::WRITING: {
                size_t sent = 0;
                const Channel::Status status = channel->Write(std::string_view(reply).substr(replySent), sent);
                replySent += sent;
                if (status == Channel::Status::CLOSED) {
                    Drop();
                    break;
                }
                if (replySent < reply.size()) {
                    if (status == Channel::Status::WAIT) return std::nullopt;
                    break;
                }
                Free(reply);
                replySent = 0;
                Settle(For::REPLY);
                if (reader.oversized() && !finishing) {
                    channel->Close();
                    Enter(Phase::DRAINING, now);
                    break;
                }
                if (closeAfterReply || finishing) {
                    Close();
                    break;
                }
                // The next request may have come with this one.
                const RequestReader::Step step = reader.Next();
                Enter(reader.hasNext() ? Phase::READING : Phase::IDLE, now);
                if (step != RequestReader::Step::MORE) begun.reset();
                if (OverShare(now)) break;
                if (step == RequestReader::Step::DONE || step == RequestReader::Step::TOO_LARGE) {
                    // Unless it is answered here, and that answer is sent on the next turn of the loop.
                    if (std::optional<Request> request = Take(now)) return request;
                } else if (step == RequestReader::Step::BAD) {
                    closeAfterReply = true;
                    Respond(reader.refusal(), "", now);
                } else if (reader.hasHead()) {
                    GoOnIfAsked();
                }
                break;
            }
            case Phase::WORKING:
            case Phase::CLOSED: return std::nullopt;
        }
    }
}

std::optional<Connection::Request> Connection::Read(Clock::time_point now) {
    if (!reply.empty() && current != Phase::DRAINING && !SendInterim()) return std::nullopt;
    std::string bytes;
    for (size_t budget = READ_BUDGET;; budget -= std::min(budget, bytes.size())) {
        if (budget == 0) {
            more = true;
            return std::nullopt;
        }
        bytes.clear();
        const Channel::Status status = channel->Read(bytes, READ_SIZE);
        if (!bytes.empty() && current != Phase::DRAINING) {
            if (current == Phase::IDLE) Enter(Phase::READING, now);
            const bool hadHead = reader.hasHead();
            const RequestReader::Step step = reader.Add(bytes);
            // Whole, or to be answered here: no longer under way, so no longer one that may have to give way.
            if (step != RequestReader::Step::MORE) begun.reset();
            if (OverShare(now)) return std::nullopt;
            if (step == RequestReader::Step::BAD || (reader.hasHead() && !IsForTheServer(reader.head()))) {
                closeAfterReply = true;
                Respond(step == RequestReader::Step::BAD ? reader.refusal() : 404, "", now);
                return std::nullopt;
            }
            if (step == RequestReader::Step::DONE || step == RequestReader::Step::TOO_LARGE) return Take(now);
            if (!hadHead && reader.hasHead() && !GoOnIfAsked()) return std::nullopt;
        }
        if (status == Channel::Status::WAIT) return std::nullopt;
        if (status == Channel::Status::CLOSED) {
            Drop();
            return std::nullopt;
        }
    }
}

std::optional<Connection::Request> Connection::Take(Clock::time_point now) {
    share.Served();
    const RequestReader::Head& head = reader.head();
    if (!IsForTheServer(head)) {
        closeAfterReply = true;
        Respond(404, "", now);
        return std::nullopt;
    }
    // A body too large is refused before it is read, and so the rest of it cannot be told from a next request.
    closeAfterReply = !head.keepAlive || reader.oversized() || ++answered >= REQUESTS_PER_CONNECTION;
    if (head.multipart || reader.oversized()) {
        reader.DropBody();
        Respond(200, Wire::Refuse({reader.oversized() ? Code::TOO_LARGE : Code::MALFORMED, "unreadable form"}), now);
        return std::nullopt;
    }
    Enter(Phase::WORKING, now);
    // The form is held until the server has answered.
    working = reader.body().capacity();
    workingLength = reader.body().size();
    return Request{head.path.substr(BASE_PATH.size()), std::move(reader.body())};
}

void Connection::Answer(std::string envelope, Clock::time_point now) {
    if (current != Phase::WORKING) return;
    working = workingLength = 0;
    Respond(200, envelope, now);
}

bool Connection::GoOnIfAsked() {
    if (!reader.head().expectsContinue) return true;
    reply = "HTTP/1.1 100 Continue\r\n\r\n";
    return SendInterim();
}

bool Connection::SendInterim() {
    size_t sent = 0;
    const Channel::Status status = channel->Write(std::string_view(reply).substr(replySent), sent);
    replySent += sent;
    if (status == Channel::Status::CLOSED) {
        Drop();
        return false;
    }
    if (replySent == reply.size()) {
        Free(reply);
        replySent = 0;
    }
    return true;
}

void Connection::Respond(int status, const std::string& body, Clock::time_point now) {
    const bool closing = closeAfterReply || finishing;
    // After what is left of a 100 (Continue), if anything.
    reply += "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) + "\r\n";
    reply += "Date: " + HttpDate(Engine::WallClock::UnixSeconds()) + "\r\n";
    if (status == 200) reply += "Content-Type: application/json\r\n";
    reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    reply += closing ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    reply += body;
    Enter(Phase::WRITING, now);
    if (!Settle(For::REPLY)) {
        // The client takes this as a reply that was lost, and may ask again.
        Free(reply);
        replySent = 0;
        Settle(For::REPLY);
        Close();
    }
}

bool Connection::Settle(For what) {
    const size_t handshake = channel->handshakeRoom();
    const size_t others = working + reply.capacity() + handshake;
    const bool small =
        handshake == 0 && std::max({reader.bodyLength(), workingLength, reply.size()}) < Quotas::SMALL_REQUEST;
    // A body counts from when its head gives its length, but only against its address's share until it comes.
    return share.Hold({.held = reader.held() + others,
                       .expected = reader.expected() + others,
                       .small = small,
                       .what = what,
                       .begun = begun,
                       .arrived = reader.body().size(),
                       .kept = answered > 0});
}

bool Connection::OverShare(Clock::time_point now) {
    if (Settle(For::REQUEST)) return false;
    // What the body holds goes at once, whether or not the refusal can be sent.
    reader.DropBody();
    closeAfterReply = true;
    Respond(503, "", now);
    return true;
}

void Connection::Finish() {
    finishing = true;
    if (current == Phase::HANDSHAKE || current == Phase::IDLE || current == Phase::READING ||
        current == Phase::DRAINING)
        Close();
}

void Connection::Close() {
    // A draining connection has said goodbye already.
    if (current != Phase::CLOSED && current != Phase::DRAINING) channel->Close();
    current = Phase::CLOSED;
}

} // namespace Backend::Front
