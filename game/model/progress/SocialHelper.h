#pragma once

namespace Tavrin {
class UINavigationController;
}

/// Opens the games service's own views. Touches are blocked meanwhile, and a notice shows if it must sign in first.
namespace SocialHelper {

void OpenLeaderboard(Tavrin::UINavigationController& navigation);
void OpenAchievement(Tavrin::UINavigationController& navigation);

} // namespace SocialHelper
