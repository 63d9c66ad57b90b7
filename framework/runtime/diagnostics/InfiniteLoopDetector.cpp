/*
 * Counts how many times in a row one place calls it, keeping the last place and its count in
 * statics between calls.
 */
#include "framework/runtime/diagnostics/InfiniteLoopDetector.h"

#include <stdexcept>

#include "platform/base/text/Format.h"

namespace Tavrin::InfiniteLoopDetector {

void Detect(std::string_view memberName, std::string_view filePath, int lineNumber) {
    static std::string prevPoint;
    static int detectionCount = 0;

    std::string point = Engine::FormatInvariant("{0}:{1}, {2}()", filePath, lineNumber, memberName);
    // The first call from a place counts 0, so the 1002nd in a row, at 1001, is the first to
    // throw.
    detectionCount = point == prevPoint ? detectionCount + 1 : 0;
    if (detectionCount > DetectionThreshold) throw std::runtime_error("Infinite Loop Detected: \n" + point + "\n\n");
    prevPoint = std::move(point);
}

} // namespace Tavrin::InfiniteLoopDetector
