#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The parts of an absolute address, for decisions that a text prefix would get wrong.
struct Url {
    /// Lower case.
    std::string scheme;
    /// Lower case; an IPv6 address keeps its brackets.
    std::string host;
    /// The scheme's own when the address names none; 0 when that is unknown.
    int port = 0;
    /// At least "/", with "." and ".." resolved.
    std::string path;
    /// Without the "?", still escaped.
    std::string query;
    /// Without the "#".
    std::string fragment;
    /// Whether "name@" or "name:password@" stands before the host.
    bool hasUser = false;

    /// None unless the text is a well-formed "scheme://host..." address.
    static std::optional<Url> Parse(std::string_view text);

    /// True for http and https.
    bool isWeb() const { return scheme == "http" || scheme == "https"; }
    /// True when the host is this machine.
    bool isLoopback() const;

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    /// Decodes percent escapes, keeping malformed ones as they are. "+" stays "+": only in a form is it a space.
    static std::string Unescape(std::string_view text);
};

} // namespace Engine
