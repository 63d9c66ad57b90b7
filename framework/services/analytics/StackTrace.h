#pragma once

#include <string>
#include <vector>

namespace Tavrin {

/// The places through which a failure passed, innermost first.
struct StackTrace {
    /// One line for each frame, in the form that `DeviceUtil::ParseStackTrace` reads.
    std::string ToString() const;

    struct Frame {
        std::string className;
        std::string method;
        std::string file;
        int line = 0;
    };
    std::vector<Frame> frames;
};

} // namespace Tavrin
