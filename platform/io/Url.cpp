/*
 * Splits an address with libcurl's URL parser, and percent-encodes and decodes text by hand.
 * `Parse` first turns away texts that could be read in two ways, then copies each part out through
 * `UrlPart`, with a fallback where a part is absent. It also lower-cases the host, which the
 * comparisons in `isLoopback` rely on.
 */
#include "platform/io/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace Engine {
namespace {

std::optional<std::string> UrlPart(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) return std::nullopt;
    // libcurl allocates the text, so it must go back through `curl_free`; the return copies it
    // before `owner` lets go.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // Browsers read a backslash as a slash and this parser does not, so the two could disagree about the host.
    const std::string_view beforeQuery = text.substr(0, text.find_first_of("?#"));
    if (text.find('\0') != text.npos || beforeQuery.find('\\') != text.npos || beforeQuery.find("://") == text.npos)
        return std::nullopt;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parser(curl_url(), curl_url_cleanup);
    if (curl_url_set(parser.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    Url url;
    url.scheme = UrlPart(parser.get(), CURLUPART_SCHEME).value_or("");
    url.host = UrlPart(parser.get(), CURLUPART_HOST).value_or("");
    for (char& letter : url.host) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    url.port = std::stoi(UrlPart(parser.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("0"));
    url.path = UrlPart(parser.get(), CURLUPART_PATH).value_or("/");
    url.query = UrlPart(parser.get(), CURLUPART_QUERY).value_or("");
    url.fragment = UrlPart(parser.get(), CURLUPART_FRAGMENT).value_or("");
    url.hasUser = UrlPart(parser.get(), CURLUPART_USER) || UrlPart(parser.get(), CURLUPART_PASSWORD);
    if (url.host.empty()) return std::nullopt;
    return url;
}

bool Url::isLoopback() const {
    in_addr address;
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string Url::Escape(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const unsigned char c : text) {
        // The limit to ASCII keeps a locale from counting part of a UTF-8 letter as alphanumeric:
        // the bytes C3 A9 become "%C3%A9".
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += {'%', DIGITS[c >> 4], DIGITS[c & 15]};
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be there and be hexadecimal: "%41" gives "A", while "%4g", or "%4" at
        // the end, stays. Nothing is decoded twice, so "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

} // namespace Engine
