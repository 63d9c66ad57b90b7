/*
 * Adds the journey steps that open and check panels, choose the language and fill lists. A check
 * answers with an empty complaint when it holds and otherwise with what stands in the way, so
 * opening a panel can wait on the same check. Steps that change something run frames before they
 * return.
 */
#include <algorithm>

#include "framework/ui/lists/ScrollViewListBase.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/assets/Types.h"
#include "platform/base/text/Text.h"
#include "platform/widgets/visuals/Label.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

using Tavrin::ScrollViewItemBase;
using Tavrin::ScrollViewListBase;
using Tavrin::UINavigationController;

namespace Drive {
namespace {

/// A panel is ready once it is on top, has opened and takes input. "new_deco|clear_bonus" accepts either.
Complaint CheckPanel(const Arguments& type) {
    const auto navigation = UINavigationController::instance();
    // Past the next test there is both a panel and a navigation controller, so navigation needs no
    // check of its own below.
    const auto top = navigation ? navigation->topPanel() : nullptr;
    if (!top) return "no panel is open";
    // An alternative must equal the type in full: for "new_deco|clear_bonus", a top panel
    // "clear_bonus" is counted once and passes.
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
    // An unknown code fails here, before the setting is touched, so the language stays as it was.
    if (!settings[code[0]]) throw Failure(code[0] + " is not one of the game's languages");
    settings.SetLanguageCode(code[0]);
    driver.RunFrames();
}

/// A row of a list that a journey fills: its first label shows the row's number.
class NumberedRow : public ScrollViewItemBase {
public:
    void SetData(const DataPtr& value) override {
        // The base class takes the value first, since the number is then read back through
        // GetDataId. A row without a label is left alone.
        ScrollViewItemBase::SetData(value);
        if (auto* label = object().GetComponentInChildren<Engine::Label>()) label->SetText(std::to_string(GetDataId()));
    }
};

// Takes the first shown object of that name that carries a list itself. It throws instead of
// returning null, so its callers use the result unchecked.
Engine::Ref<ScrollViewListBase> ShownList(const std::string& name) {
    for (Engine::SceneObject* object : Screen::FindShown(name))
        if (const auto list = object->GetComponent<ScrollViewListBase>()) return list;
    throw Failure("no list " + name + " is shown");
}

/// Gives a shown list that many numbered rows, drawn by the row template at that path.
void FillList(Driver& driver, const Arguments& arguments) {
    Engine::Types::Register<NumberedRow>();
    const Engine::Ref<ScrollViewListBase> list = ShownList(arguments[0]);
    ScrollViewListBase::DataList rows;
    // Numbers start at 0: a count of 3 makes rows 0, 1 and 2, and a count of zero or less makes an
    // empty list.
    for (int id = 0; id < int(arguments.Number(1)); ++id)
        rows.push_back(std::make_shared<ScrollViewItemBase::DataBase>(id));
    list->Init(std::move(rows), {.itemTemplatePath = arguments[2],
                                 .initialFocusType = ScrollViewListBase::InitialFocusType::DirectMove});
    driver.RunFrames();
}

Complaint CheckPool(const Arguments& arguments) {
    // The limit itself still passes: with a limit of 12, 12 rows are accepted and 13 are reported.
    const size_t pooled = ShownList(arguments[0])->GetVisibleItems().size();
    return double(pooled) <= arguments.Number(1) ? "" : arguments[0] + " keeps " + std::to_string(pooled) + " rows";
}

} // namespace

void AddPanelCommands(Commands& commands) {
    commands.AddCondition("panel TYPE", CheckPanel);
    commands.Add("open TYPE", OpenPanel);
    commands.Add("language CODE", ChooseLanguage);
    commands.Add("rows LIST COUNT TEMPLATE", FillList);
    commands.AddCondition("pool LIST MOST", CheckPool);
}

} // namespace Drive
