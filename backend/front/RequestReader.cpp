#include "backend/front/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/base/text/Text.h"

namespace Backend::Front {
namespace {

/// Longer heads, lines of a chunked body or trailers are refused.
constexpr size_t LONGEST_HEAD = 16 * 1024;
constexpr size_t LONGEST_LINE = 1024;
/// A longer body cannot be meant, and its length could overflow on the way.
constexpr uint64_t LONGEST_BODY = uint64_t(1) << 40;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool HasToken(std::string_view list, std::string_view token) {
    for (const std::string& item : Engine::Text::Split(Lower(list), ","))
        if (Trim(item) == token) return true;
    return false;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return c > 0x20 && c < 0x7F && std::string_view("()<>@,;:\\\"/[]?={}").find(char(c)) == std::string_view::npos;
    });
}

/// A whole number with nothing around it.
bool ReadNumber(std::string_view text, uint64_t& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && number <= LONGEST_BODY;
}

} // namespace

RequestReader::Step RequestReader::Add(std::string_view bytes) {
    if (phase == Phase::BAD) return Step::BAD;
    pending.append(bytes);
    return Advance();
}

RequestReader::Step RequestReader::Next() {
    if (phase == Phase::BAD) return Step::BAD;
    phase = Phase::HEAD;
    headRead = false;
    request = {};
    kept.clear();
    bodyBytes = left = 0;
    searched = 0;
    return Advance();
}

bool RequestReader::TakeLine(std::string_view& line) {
    const size_t end = pending.find('\n');
    if (end == pending.npos) return false;
    line = std::string_view(pending).substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return true;
}

void RequestReader::TakeBody() {
    const size_t count = size_t(std::min<uint64_t>(left, pending.size()));
    if (kept.size() < largestBody) kept.append(pending, 0, std::min(count, largestBody - kept.size()));
    bodyBytes += count;
    left -= count;
    pending.erase(0, count);
}

RequestReader::Step RequestReader::Advance() {
    while (true) {
        switch (phase) {
            case Phase::HEAD: {
                // An empty line before a request is allowed, after a body that ended in an extra line break.
                while (pending.starts_with("\r\n") || pending.starts_with('\n'))
                    pending.erase(0, pending.starts_with('\n') ? 1 : 2);
                size_t end = pending.find("\n\r\n", searched);
                size_t length = end == pending.npos ? end : end + 3;
                if (const size_t bare = pending.find("\n\n", searched); bare < end) length = bare + 2;
                if (length == pending.npos) {
                    if (pending.size() > LONGEST_HEAD) phase = Phase::BAD;
                    if (phase == Phase::BAD) return Step::BAD;
                    searched = pending.size() < 2 ? 0 : pending.size() - 2;
                    return Step::MORE;
                }
                if (length > LONGEST_HEAD || !ReadHead(std::string_view(pending).substr(0, length))) {
                    phase = Phase::BAD;
                    return Step::BAD;
                }
                pending.erase(0, length);
                break;
            }
            case Phase::BODY:
                TakeBody();
                if (left > 0) return Step::MORE;
                phase = Phase::DONE;
                break;
            case Phase::CHUNK_SIZE:
            case Phase::CHUNK_END:
            case Phase::TRAILER: {
                std::string_view line;
                // Whether the bytes come cut or whole, a line is refused at the same length.
                if (!TakeLine(line)) {
                    if (pending.size() > LONGEST_LINE + 1) phase = Phase::BAD;
                    return phase == Phase::BAD ? Step::BAD : Step::MORE;
                }
                if (line.size() > LONGEST_LINE) {
                    phase = Phase::BAD;
                    return Step::BAD;
                }
                const size_t taken = pending.find('\n') + 1;
                uint64_t size = 0;
                if (phase == Phase::CHUNK_SIZE) {
                    const bool read = ReadNumber(Trim(line.substr(0, line.find(';'))), size, 16);
                    phase = !read || bodyBytes + size > LONGEST_BODY ? Phase::BAD
                            : size == 0                              ? Phase::TRAILER
                                                                     : Phase::CHUNK;
                    left = size;
                } else if (phase == Phase::CHUNK_END) {
                    phase = line.empty() ? Phase::CHUNK_SIZE : Phase::BAD;
                } else if (line.empty()) {
                    phase = Phase::DONE;
                }
                if (phase == Phase::BAD) return Step::BAD;
                pending.erase(0, taken);
                break;
            }
            case Phase::CHUNK:
                TakeBody();
                if (left > 0) return Step::MORE;
                phase = Phase::CHUNK_END;
                break;
            case Phase::DONE: return Step::DONE;
            case Phase::BAD: return Step::BAD;
        }
    }
}

bool RequestReader::ReadHead(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        at = end + 1;
    }
    if (lines.empty()) return false;

    // METHOD SP TARGET SP HTTP/1.x
    const std::string_view first = lines.front();
    const size_t space = first.find(' ');
    const size_t second = first.find(' ', space + 1);
    if (space == first.npos || second == first.npos || first.find(' ', second + 1) != first.npos) return false;
    request.method = first.substr(0, space);
    const std::string_view target = first.substr(space + 1, second - space - 1);
    const std::string_view version = first.substr(second + 1);
    if (!IsToken(request.method) || !target.starts_with('/') || (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return false;
    if (std::ranges::any_of(target, [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
    request.path = target.substr(0, target.find('?'));
    request.keepAlive = version == "HTTP/1.1";

    std::optional<uint64_t> length;
    bool chunked = false;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const size_t colon = line->find(':');
        // A line folded onto the one before is refused, as is a name with space around it.
        if (colon == line->npos || !IsToken(line->substr(0, colon))) return false;
        const std::string name = Lower(line->substr(0, colon));
        const std::string_view value = Trim(line->substr(colon + 1));
        if (name == "content-length") {
            uint64_t number = 0;
            if (!ReadNumber(value, number) || (length && *length != number)) return false;
            length = number;
        } else if (name == "transfer-encoding") {
            if (Lower(value) != "chunked" || chunked) return false;
            chunked = true;
        } else if (name == "connection") {
            if (HasToken(value, "close")) request.keepAlive = false;
            if (HasToken(value, "keep-alive")) request.keepAlive = version == "HTTP/1.1" || !HasToken(value, "close");
        } else if (name == "content-type") {
            request.multipart = Lower(value).starts_with("multipart/form-data");
        }
    }
    // Both at once would let a proxy in front and this server disagree on where the request ends.
    if (chunked && length) return false;
    left = length.value_or(0);
    headRead = true;
    phase = chunked ? Phase::CHUNK_SIZE : Phase::BODY;
    return true;
}

} // namespace Backend::Front
