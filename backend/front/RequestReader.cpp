#include "backend/front/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace Backend::Front {
namespace {

/// Longer heads, lines of a chunked body or trailers are refused.
constexpr size_t LONGEST_HEAD = 16 * 1024;
constexpr size_t LONGEST_LINE = 1024;
/// Empty lines allowed before a request, as after a body that ended in an extra line break.
constexpr int BLANK_LINES = 2;
/// Lines allowed in the trailer of a chunked body, the empty one that ends it aside.
constexpr int TRAILER_LINES = 16;
/// A body's first room: what one read brings at most.
constexpr size_t FIRST_ROOM = 16 * 1024;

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

/// Whether a line holds a control character other than a tab: a NUL, or a carriage return that ends no line.
bool HasControl(std::string_view line) {
    return std::ranges::any_of(line, [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; });
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return c > 0x20 && c < 0x7F && std::string_view("()<>@,;:\\\"/[]?={}").find(char(c)) == std::string_view::npos;
    });
}

/// Whether the comma-separated list of a field's value holds `option`, in lower case, in any case.
bool Lists(std::string_view value, std::string_view option) {
    for (size_t at = 0; at <= value.size();) {
        const size_t comma = std::min(value.find(',', at), value.size());
        if (Lower(Trim(value.substr(at, comma - at))) == option) return true;
        at = comma + 1;
    }
    return false;
}

/// Whether a `Host` holds a host and perhaps a port, or is empty, as it may be.
bool IsHost(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("-._~!$&'()*+,;=%:[]").find(char(c)) != std::string_view::npos;
    });
}

/// A whole number with nothing around it. One too large for any number reads as the largest, to be refused as such.
bool ReadNumber(std::string_view text, uint64_t& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || end != text.data() + text.size()) return false;
    if (error == std::errc::result_out_of_range) number = UINT64_MAX;
    return error == std::errc() || error == std::errc::result_out_of_range;
}

/// The path of a request target, from the origin form ("/js/api/ping?x=1") or the absolute form
/// ("http://host/js/api/ping"); nothing for any other.
std::optional<std::string_view> PathOf(std::string_view target) {
    if (!target.starts_with('/')) {
        const size_t colon = target.find("://");
        const std::string scheme = Lower(target.substr(0, colon));
        if (colon == target.npos || (scheme != "http" && scheme != "https")) return std::nullopt;
        const size_t path = target.find_first_of("/?", colon + 3);
        if (path == colon + 3) return std::nullopt;
        target = path == target.npos || target[path] == '?' ? "/" : target.substr(path);
    }
    return target.substr(0, target.find('?'));
}

} // namespace

RequestReader::Step RequestReader::Add(std::string_view bytes) {
    if (phase == Phase::TOO_LARGE || phase == Phase::BAD) return Advance();
    // Once for each arrival, so that many small reads cost no more than one large one.
    if (start > 0) {
        worked += pending.size() - start;
        pending.erase(0, start);
        lineBegin -= start;
        searched -= start;
        start = 0;
    }
    pending.append(bytes);
    worked += bytes.size();
    return Advance();
}

RequestReader::Step RequestReader::Next() {
    if (phase == Phase::TOO_LARGE || phase == Phase::BAD) return Advance();
    phase = Phase::HEAD;
    headRead = false;
    request = {};
    kept.Free();
    room = 0;
    left = 0;
    blankLines = trailerLines = 0;
    // A connection that waits for its next request holds nothing of the last one, however long it waits.
    if (start == pending.size()) {
        std::string().swap(pending);
        start = lineBegin = searched = 0;
    }
    return Advance();
}

void RequestReader::DropBody() {
    kept.Free();
    room = 0;
}

RequestReader::Step RequestReader::Stop(Phase end, int status) {
    phase = end;
    refusedWith = status;
    return end == Phase::TOO_LARGE ? Step::TOO_LARGE : Step::BAD;
}

size_t RequestReader::FindLineEnd() {
    const size_t end = pending.find('\n', searched);
    const size_t searchedTo = end == pending.npos ? pending.size() : end + 1;
    worked += searchedTo - searched;
    searched = searchedTo;
    return end;
}

bool RequestReader::TakeLine(std::string_view& line) {
    const size_t end = FindLineEnd();
    if (end == pending.npos) return false;
    line = std::string_view(pending).substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = lineBegin = end + 1;
    return true;
}

void RequestReader::TakeBody() {
    const size_t count = size_t(std::min<uint64_t>(left, pending.size() - start));
    // Twice the room as often as it runs out, and never more than the body can take: a head that promises much and
    // sends little holds little, and a body that comes whole is given room only a few times.
    const size_t most = phase == Phase::BODY ? room : largestBody;
    const size_t grown = std::min(most, std::max(FIRST_ROOM, 2 * kept.capacity()));
    kept.Append(std::string_view(pending).substr(start, count), grown);
    worked += count;
    left -= count;
    start = lineBegin = searched = start + count;
}

bool RequestReader::ReadHeadLines() {
    while (true) {
        const size_t end = FindLineEnd();
        if (end == pending.npos) return false;
        const size_t begin = std::exchange(lineBegin, end + 1);
        if (end - begin > 1 || (end - begin == 1 && pending[begin] != '\r')) continue;
        if (begin != start) return true;
        // An empty line before the request line.
        if (++blankLines > BLANK_LINES) return true;
        start = end + 1;
    }
}

RequestReader::Step RequestReader::Advance() {
    while (true) {
        switch (phase) {
            case Phase::HEAD: {
                if (!ReadHeadLines()) {
                    // No line of the head has ended yet since its first byte.
                    if (pending.size() - start > LONGEST_HEAD) return Stop(Phase::BAD, lineBegin == start ? 414 : 400);
                    return Step::MORE;
                }
                const size_t length = lineBegin - start;
                if (length > LONGEST_HEAD) {
                    const size_t requestLine = pending.find('\n', start) - start;
                    worked += std::min(requestLine, length);
                    return Stop(Phase::BAD, requestLine > LONGEST_HEAD ? 414 : 400);
                }
                if (blankLines > BLANK_LINES || !ReadHead(std::string_view(pending).substr(start, length)))
                    return Stop(Phase::BAD);
                worked += length;
                start = lineBegin;
                if (left > largestBody) return Stop(Phase::TOO_LARGE);
                if (phase == Phase::BODY) room = size_t(left);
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
                if (!TakeLine(line)) return pending.size() - start > LONGEST_LINE + 1 ? Stop(Phase::BAD) : Step::MORE;
                if (line.size() > LONGEST_LINE || HasControl(line)) return Stop(Phase::BAD);
                if (phase == Phase::CHUNK_SIZE) {
                    // The size comes first, and after it perhaps extensions, which mean nothing here.
                    const size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
                    const std::string_view rest = Trim(line.substr(digits));
                    uint64_t size = 0;
                    if (!ReadNumber(line.substr(0, digits), size, 16) || !(rest.empty() || rest.starts_with(';')))
                        return Stop(Phase::BAD);
                    if (size > largestBody - kept.size()) return Stop(Phase::TOO_LARGE);
                    phase = size == 0 ? Phase::TRAILER : Phase::CHUNK;
                    left = size;
                } else if (phase == Phase::CHUNK_END) {
                    if (!line.empty()) return Stop(Phase::BAD);
                    phase = Phase::CHUNK_SIZE;
                } else if (line.empty()) {
                    phase = Phase::DONE;
                } else if (const size_t colon = line.find(':');
                           ++trailerLines > TRAILER_LINES || colon == line.npos || !IsToken(line.substr(0, colon))) {
                    return Stop(Phase::BAD);
                }
                break;
            }
            case Phase::CHUNK:
                TakeBody();
                if (left > 0) return Step::MORE;
                phase = Phase::CHUNK_END;
                break;
            case Phase::DONE: return Step::DONE;
            case Phase::TOO_LARGE: return Step::TOO_LARGE;
            case Phase::BAD: return Step::BAD;
        }
    }
}

bool RequestReader::ReadHead(std::string_view text) {
    // Every line ends in a line feed, the last one being empty.
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (HasControl(line)) return false;
        lines.push_back(line);
        at = end + 1;
    }
    lines.pop_back();

    // METHOD SP TARGET SP HTTP/1.x
    const std::string_view first = lines.front();
    const size_t space = first.find(' ');
    const size_t second = first.find(' ', space + 1);
    if (space == first.npos || second == first.npos || first.find(' ', second + 1) != first.npos) return false;
    request.method = first.substr(0, space);
    const std::string_view target = first.substr(space + 1, second - space - 1);
    const std::string_view version = first.substr(second + 1);
    const std::optional<std::string_view> path = PathOf(target);
    // A later minor version of HTTP/1 is read as the latest that this server speaks.
    const bool known = version.size() == 8 && version.starts_with("HTTP/1.") && std::isdigit(version[7]);
    if (!IsToken(request.method) || !path || !known) return false;
    if (std::ranges::any_of(target, [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
    request.path = *path;
    const bool current = version != "HTTP/1.0";

    std::optional<uint64_t> length;
    bool chunked = false, close = false, keepAlive = false, expects = false;
    int hosts = 0;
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
        } else if (name == "host") {
            if (++hosts > 1 || !IsHost(value)) return false;
        } else if (name == "connection") {
            close |= Lists(value, "close");
            keepAlive |= Lists(value, "keep-alive");
        } else if (name == "content-type") {
            request.multipart = Lower(value).starts_with("multipart/form-data");
        } else if (name == "expect") {
            expects |= Lists(value, "100-continue");
        }
    }
    // Both at once would let a proxy in front and this server disagree on where the request ends; and a client of
    // HTTP/1.0 has no chunks, so one that claims them is not to be trusted on the length either.
    if (chunked && (length || !current)) return false;
    if (current && hosts == 0) return false;
    request.keepAlive = !close && (current || keepAlive);
    // HTTP/1.0 knows no such expectation, and its clients do not wait.
    request.expectsContinue = expects && current;
    left = length.value_or(0);
    headRead = true;
    phase = chunked ? Phase::CHUNK_SIZE : Phase::BODY;
    return true;
}

} // namespace Backend::Front
