/*
 * Builds a counter's key by hashing each text on its own and joining the results with XOR. The
 * arithmetic is unsigned, so overflow wraps in a defined way.
 */
#include "framework/services/achievements/AchieveUtil.h"

#include <cstdint>

#include "platform/base/text/Text.h"

namespace Tavrin::Achievement::AchieveUtil {
namespace {

/// Even and odd code units feed a hash each.
uint32_t HashText(std::string_view text) {
    uint32_t halves[] = {5381, 5381};
    const std::u16string units = Engine::Text::ToUtf16(text);
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) halves[i % 2] = halves[i % 2] * 33 ^ units[i];
    return halves[0] + halves[1] * 1566083941u;
}

} // namespace

int MakeAchieveItemHash(std::string_view category, std::string_view action, std::string_view name) {
    uint32_t hash = HashText(category);
    // An empty text has a hash other than 0, so joining it would alter the bare category's key.
    if (!action.empty()) hash ^= HashText(action);
    if (!name.empty()) hash ^= HashText(name);
    return int(hash);
}

} // namespace Tavrin::Achievement::AchieveUtil
