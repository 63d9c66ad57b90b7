#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/front/Body.h"

namespace Backend::Front {

/// Reads HTTP/1.1 requests out of the bytes of one connection as they arrive, however they are cut, and refuses what
/// the protocol says a server must not take. It keeps no more than a head's worth of bytes beyond the body, and no body
/// longer than `largestBody`: such a body is refused as soon as its length is known. A body's room is made as its
/// bytes come, in steps that double up to what its head gave, so that what it holds is never more than twice what
/// came, or one read's worth, however long the head says it is.
///
/// Its cost is in line with the bytes that it reads, however they come: each byte is looked at once by the search for
/// the end of its line, and the bytes that are done with are dropped once for each arrival. `work()` counts that cost.
class RequestReader {
public:
    enum class Step {
        /// The request needs more bytes.
        MORE,
        /// The request is whole; the bytes after it are the next one's.
        DONE,
        /// The head is whole, and its body longer than the largest kept. Nothing more can be read.
        TOO_LARGE,
        /// The bytes are no HTTP request, or one that this server does not take. Nothing more can be read.
        BAD,
    };

    /// The part of the request that comes before its body.
    struct Head {
        std::string method;
        /// Without the query, and without the scheme and host of a target in absolute form.
        std::string path;
        bool keepAlive = true;
        bool multipart = false;
        /// Whether the client waits to be told to go on before it sends the body.
        bool expectsContinue = false;
    };

    explicit RequestReader(size_t largestBody) : largestBody(largestBody) {}

    /// Takes the bytes that arrived and reads on as far as they go.
    Step Add(std::string_view bytes);
    /// Whether the head is whole, and so `head()` filled in.
    bool hasHead() const { return headRead; }
    const Head& head() const { return request; }
    Body& body() { return kept; }
    /// Gives back the body and the room held for it at once, as for a request that is refused.
    void DropBody();
    /// Whether reading stopped at a body longer than the largest kept.
    bool oversized() const { return phase == Phase::TOO_LARGE; }
    /// The status that answers bytes read as BAD: 414 for a request line too long to read, 400 for anything else.
    int refusal() const { return refusedWith; }
    /// Whether any byte of the next request is here.
    bool hasNext() const { return start < pending.size(); }
    /// The room made for the body and for the bytes that arrived.
    size_t held() const { return kept.capacity() + pending.capacity(); }
    /// What it will hold once the body that the head gave the length of has come: `held()` when it gave none.
    size_t expected() const {
        return (phase == Phase::BODY ? std::max(kept.capacity(), room) : kept.capacity()) + pending.capacity();
    }
    /// The body's length as its head gave it, or of what has come of it in chunks.
    size_t bodyLength() const { return phase == Phase::BODY ? room : kept.size(); }

    /// Forgets the request that is done, and reads the next one from the bytes that came after it.
    Step Next();

    /// The bytes looked at, copied or moved so far: what reading has cost, counted rather than timed.
    uint64_t work() const { return worked; }

private:
    enum class Phase { HEAD, BODY, CHUNK_SIZE, CHUNK, CHUNK_END, TRAILER, DONE, TOO_LARGE, BAD };

    Step Advance();
    /// Reads on in the head; false while it is not whole.
    bool ReadHeadLines();
    bool ReadHead(std::string_view text);
    /// Moves up to `left` body bytes into the body.
    void TakeBody();
    /// The next line of a chunked body, without its end, or false when it has not all come yet.
    bool TakeLine(std::string_view& line);
    /// Where the next line ends, searching on from where the last search stopped; npos when it has not come yet.
    size_t FindLineEnd();
    Step Stop(Phase end, int status = 400);

    const size_t largestBody;
    Phase phase = Phase::HEAD;
    Head request;
    bool headRead = false;
    Body kept;
    /// The length of the body that the head gave.
    size_t room = 0;
    /// What is left of the body, or of the chunk being read.
    uint64_t left = 0;
    /// The bytes that arrived and have not been dropped: those before `start` are done with.
    std::string pending;
    size_t start = 0;
    /// Where the line being searched for begins, and how far the search has gone.
    size_t lineBegin = 0;
    size_t searched = 0;
    /// Of the request being read.
    int blankLines = 0;
    int trailerLines = 0;
    int refusedWith = 400;
    uint64_t worked = 0;
};

} // namespace Backend::Front
