#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

/// The last five requests, newest first, for the error report.
///
/// Long texts are cut. Each report is itself a request that the next report quotes, so whole texts would double in
/// size with every failure in a row.
class DumpLog {
public:
    struct RR {
        std::string now;
        std::string api;
        std::string req;
        std::optional<std::string> res;

        std::string ToString() const;
    };

    void Create(std::string api, std::string_view request);
    /// Goes to the newest record, whichever request it answers.
    void AppendResponse(std::string_view response);
    void Reset() { requests.clear(); }
    /// A list of the records' texts.
    Engine::Json ToJSON() const;

private:
    std::deque<RR> requests;
};
