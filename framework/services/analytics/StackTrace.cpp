/*
 * Writes frames as text, each line ending in a newline, such as `Shop.Buy () in ./Shop.cpp:12`; no
 * frames give an empty string.
 */
#include "framework/services/analytics/StackTrace.h"

#include "platform/base/text/Format.h"

namespace Tavrin {

std::string StackTrace::ToString() const {
    std::string text;
    for (const Frame& frame : frames)
        text +=
            Engine::FormatInvariant("{0}.{1} () in ./{2}:{3}\n", frame.className, frame.method, frame.file, frame.line);
    return text;
}

} // namespace Tavrin
