/*
 * Shows the leaderboard or the achievements through SocialControl. Both openers go through
 * OpenView, which raises the blocker panel, registers the login handlers and then calls the chosen
 * show method, whose callback lowers the blocker whatever its result.
 */
#include "game/model/progress/SocialHelper.h"

#include "framework/services/social/SocialControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/model/progress/AnalyticHelper.h"

using Tavrin::SocialControl;

namespace {

void OpenView(Tavrin::UINavigationController& navigation, void (SocialControl::*show)(SocialControl::Callback)) {
    navigation.ToggleBlockerPanel(true);
    // The handlers must be registered before the view is asked for, or a sign-in that it starts
    // would run without the notice.
    SocialHelper::ShowNoticeDuringLogin(navigation);
    (SocialControl::instance().*show)({&navigation, [&navigation](bool) { navigation.ToggleBlockerPanel(false); }});
}

} // namespace

void SocialHelper::ShowNoticeDuringLogin(Tavrin::UINavigationController& navigation) {
    const auto onStartLogin = [&navigation] { navigation.PushPanel("social_login"); };
    const auto onFinishLogin = [&navigation](bool success) {
        // If the panel is not found, nothing is popped.
        if (const auto notice = navigation.GetPanel("social_login")) navigation.PopPanel(notice);
        if (success) AnalyticHelper::ReportLogin();
    };
    SocialControl::instance().RegistLoginHandle({&navigation, onStartLogin}, {&navigation, onFinishLogin});
}

void SocialHelper::OpenLeaderboard(Tavrin::UINavigationController& navigation) {
    OpenView(navigation, &SocialControl::ShowLeaderboard);
}

void SocialHelper::OpenAchievement(Tavrin::UINavigationController& navigation) {
    OpenView(navigation, &SocialControl::ShowAchievements);
}
