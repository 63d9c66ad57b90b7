/*
 * Adds "/" only once the path has text, so "", "a", "", "b" gives "a//b".
 */
#include "framework/core/text/StringUtil.h"

namespace Tavrin::StringUtil {

std::string Combine(const std::vector<std::string>& values) {
    std::string path;
    for (const std::string& value : values) path += path.empty() ? value : "/" + value;
    return path;
}

} // namespace Tavrin::StringUtil
