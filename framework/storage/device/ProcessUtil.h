#pragma once

#include <string>
#include <string_view>

namespace Tavrin::ProcessUtil {

/// Runs an authoring tool to its end and logs how it went: a tool that prints "1" has succeeded. It never throws.
/// No shell is involved: arguments are cut at white space outside double quotes, and \" is a quote.
void CallExternalProgram(const std::string& program, std::string_view arguments = "");

} // namespace Tavrin::ProcessUtil
