#include <algorithm>

#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/base/text/Text.h"
#include "tools/drive/Commands.h"

using Tavrin::UINavigationController;

namespace Drive {
namespace {

/// A panel is ready once it is on top, has opened and takes input. "new_deco|clear_bonus" accepts either.
Complaint CheckPanel(const Arguments& type) {
    const auto navigation = UINavigationController::instance();
    const auto top = navigation ? navigation->topPanel() : nullptr;
    if (!top) return "no panel is open";
    if (!std::ranges::count(Engine::Text::Split(type[0], "|"), top->GetPanelType()))
        return "the top panel is " + top->GetPanelType();
    if (!top->isOpened()) return type[0] + " is still opening";
    if (top->isClosing()) return type[0] + " is closing";
    if (navigation->isChangingScene()) return "the scene is changing";
    return navigation->isOpenedBlocker() ? "input is blocked" : "";
}

void OpenPanel(Driver& driver, const Arguments& type) {
    const auto navigation = UINavigationController::instance();
    if (!navigation) throw Failure("the scene has no panel stack");
    navigation->PushPanel(type[0]);
    driver.RunFrames();
    driver.RunUntil([&] { return CheckPanel(type); });
}

void ChooseLanguage(Driver& driver, const Arguments& code) {
    auto& settings = Tavrin::LanguageSettings::instance();
    if (!settings[code[0]]) throw Failure(code[0] + " is not one of the game's languages");
    settings.SetLanguageCode(code[0]);
    driver.RunFrames();
}

} // namespace

void AddPanelCommands(Commands& commands) {
    commands.AddCondition("panel TYPE", CheckPanel);
    commands.Add("open TYPE", OpenPanel);
    commands.Add("language CODE", ChooseLanguage);
}

} // namespace Drive
