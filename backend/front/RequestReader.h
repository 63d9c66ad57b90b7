#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Backend::Front {

/// Reads HTTP/1.1 requests out of the bytes of one connection as they arrive, however they are cut. It keeps no more
/// than a header's worth of bytes beyond the body, and of a body no more than `largestBody`: the rest is counted and
/// dropped, so that the reply can still follow the whole request.
class RequestReader {
public:
    enum class Step {
        /// The request needs more bytes.
        MORE,
        /// The request is whole; the bytes after it are the next one's.
        DONE,
        /// The bytes are no HTTP request, or one that this server does not take. Nothing more can be read.
        BAD,
    };

    /// The part of the request that comes before its body.
    struct Head {
        std::string method;
        /// Without the query.
        std::string path;
        bool keepAlive = true;
        bool multipart = false;
    };

    explicit RequestReader(size_t largestBody) : largestBody(largestBody) {}

    /// Takes the bytes that arrived and reads on as far as they go.
    Step Add(std::string_view bytes);
    /// Whether the head is whole, and so `head()` filled in.
    bool hasHead() const { return headRead; }
    const Head& head() const { return request; }
    /// The body, up to the largest kept, and whether it was longer.
    std::string& body() { return kept; }
    bool oversized() const { return bodyBytes > largestBody; }
    /// Whether any byte of the next request is here.
    bool hasNext() const { return !pending.empty(); }
    /// The bytes of the body kept, and the room made for those still to be read.
    size_t held() const { return kept.size() + pending.capacity(); }

    /// Forgets the request that is done, and reads the next one from the bytes that came after it.
    Step Next();

private:
    enum class Phase { HEAD, BODY, CHUNK_SIZE, CHUNK, CHUNK_END, TRAILER, DONE, BAD };

    Step Advance();
    bool ReadHead(std::string_view text);
    /// Takes body bytes from the front of `pending`, up to `left`.
    void TakeBody();
    /// The first line of `pending`, without its end, or false when it has not all come yet.
    bool TakeLine(std::string_view& line);

    const size_t largestBody;
    Phase phase = Phase::HEAD;
    Head request;
    bool headRead = false;
    std::string kept;
    uint64_t bodyBytes = 0;
    /// What is left of the body, or of the chunk being read.
    uint64_t left = 0;
    std::string pending;
    /// How far the search for the end of the head has gone.
    size_t searched = 0;
};

} // namespace Backend::Front
