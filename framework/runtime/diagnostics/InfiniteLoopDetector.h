#pragma once

#include <source_location>
#include <string_view>

/// A probe for a suspect loop to call on every pass. Main thread only.
namespace Tavrin::InfiniteLoopDetector {

inline constexpr int DetectionThreshold = 1000;

/// Throws `std::runtime_error` once one place has repeated more than `DetectionThreshold` times with no other between.
void Detect(std::source_location place = std::source_location::current());
void Detect(std::string_view memberName, std::string_view filePath = "", int lineNumber = 0);

} // namespace Tavrin::InfiniteLoopDetector
