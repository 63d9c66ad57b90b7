// Any bytes from a connection are read as the same requests however they are cut on the way, no body is kept beyond
// its limit, and the reading costs no more than a few steps for each byte.
//
// Input: one byte for the length of the pieces (1 to 256), then the bytes that the client sends.

#include <string>
#include <string_view>

#include "backend/front/RequestReader.h"
#include "tests/fuzz/Fuzzing.h"

using Backend::Front::RequestReader;
using Fuzzing::Expect;

namespace {

constexpr size_t LARGEST_BODY = 64;
/// Each byte appended, searched or copied, moved once, and parsed once in a head.
constexpr uint64_t MOST_WORK_PER_BYTE = 4;

/// Every request read, a line each, and how the reading ended.
std::string ReadAll(std::string_view bytes, size_t piece) {
    RequestReader reader(LARGEST_BODY);
    RequestReader::Step step = RequestReader::Step::MORE;
    std::string seen;
    size_t read = 0;
    for (size_t at = 0; at < bytes.size() && step == RequestReader::Step::MORE; at += piece) {
        step = reader.Add(bytes.substr(at, piece));
        read += bytes.substr(at, piece).size();
        for (; step == RequestReader::Step::DONE; step = reader.Next()) {
            const RequestReader::Head& head = reader.head();
            Expect(reader.body().size() <= LARGEST_BODY, "a body kept within its limit");
            seen += head.method + ' ' + head.path + ' ' + char('0' + head.keepAlive) + char('0' + head.multipart) +
                    std::string(reader.body()) + '\n';
        }
    }
    Expect(reader.work() <= MOST_WORK_PER_BYTE * read, "a cost in line with the bytes read");
    if (step == RequestReader::Step::TOO_LARGE) return seen + reader.head().path + " too large";
    return seen + (step == RequestReader::Step::BAD ? "bad" : "more");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view bytes = Fuzzing::Text(data + 1, size - 1);
    Expect(ReadAll(bytes, bytes.size() + 1) == ReadAll(bytes, size_t(data[0]) + 1),
           "the same requests however the bytes are cut");
    return 0;
}
