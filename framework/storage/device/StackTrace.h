#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Shortens the text of a stack trace for an error report.
namespace Tavrin::DeviceUtil {

inline const std::string FrameArgsRegex = R"(\s?\(.*\))";
inline const std::string FrameRegexWithoutFileInfo = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))" + FrameArgsRegex;
inline const std::string FrameRegexWithFileInfo = FrameRegexWithoutFileInfo + R"( .*[/|\\](?<file>.+):(?<line>\d+))";

/// A frame that names no file has its class for one, and line "0".
struct StackFrame {
    std::string className;
    std::string method;
    std::string file;
    std::string line;

    bool operator==(const StackFrame&) const = default;
};

/// None when the line is no frame. The pattern's groups are "class", "method" and, optionally, "file" and "line".
std::optional<StackFrame> ParseFrameString(const std::string& pattern, std::string_view line);
/// The first line decides which pattern all lines must match; when it is no frame, there are none.
std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace);
/// One line a frame: "<file, Lline> class:: method".
std::string ParseStackTraceToString(std::string_view stackTrace);

} // namespace Tavrin::DeviceUtil
