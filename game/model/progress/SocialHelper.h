#pragma once

namespace Tavrin {
class UINavigationController;
}

/// Opens the games service's own views. Touches are blocked meanwhile, and a notice shows if it must sign in first.
namespace SocialHelper {

/// Has "social_login" stand on the stack for as long as the next sign-in runs.
void ShowNoticeDuringLogin(Tavrin::UINavigationController& navigation);

void OpenLeaderboard(Tavrin::UINavigationController& navigation);
void OpenAchievement(Tavrin::UINavigationController& navigation);

} // namespace SocialHelper
