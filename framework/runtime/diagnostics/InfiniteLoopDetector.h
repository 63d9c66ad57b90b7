#pragma once

#include <string_view>

/// A probe for a suspect loop to call on every pass. Main thread only.
namespace Tavrin::InfiniteLoopDetector {

inline constexpr int DetectionThreshold = 1000;

/// Throws `std::runtime_error` once one place has repeated more than `DetectionThreshold` times with no other between.
/// Called with no arguments, it names the caller's own place. The builtins stand in for `std::source_location`, which
/// not every compiler that builds this can give with the standard library here.
void Detect(std::string_view memberName = __builtin_FUNCTION(), std::string_view filePath = __builtin_FILE(),
            int lineNumber = __builtin_LINE());

} // namespace Tavrin::InfiniteLoopDetector
