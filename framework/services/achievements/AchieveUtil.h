#pragma once

#include <string_view>

namespace Tavrin::Achievement::AchieveUtil {

/// The key under which a counter is stored, so it must never change. An empty action or name is left out.
int MakeAchieveItemHash(std::string_view category, std::string_view action = {}, std::string_view name = {});

} // namespace Tavrin::Achievement::AchieveUtil
