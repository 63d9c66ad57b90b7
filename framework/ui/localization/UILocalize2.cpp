/*
 * Fills a label or an image from a text key and does so again when the language changes.
 * OnLocalize and SetText build an expression from the key and its argument, let Localization2
 * expand it, and hand the result to SetValue. SetValue finds the widget to write to and remembers
 * what was shown, which lets OnLocalize skip a text that has not changed.
 */
#include "framework/ui/localization/UILocalize2.h"

#include "framework/ui/localization/Localization2.h"
#include "platform/assets/Fields.h"
#include "platform/assets/TextTable.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/TextInput.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

namespace Tavrin {

void UILocalize2::Describe(Engine::Fields& fields) {
    fields.Add("key", key).Names("text key");
    ENGINE_FIELDS(fields, keyValue);
    using Engine::Fields;
    fields.AddAction("SetText", Fields::NamedAction(this, [this](const std::string& argument) { SetText(argument); }));
    fields.AddAction("SetValue",
                     Fields::NamedAction(this, [this](const std::string& finished) { SetValue(finished); }));
    fields.AddAction("OnLocalize", Engine::Action(this, &UILocalize2::OnLocalize));
}

void UILocalize2::OnCreate() {
    Engine::TextTable::onLanguageChanged().Add({this, &UILocalize2::OnLocalize});
    OnLocalize();
}

void UILocalize2::CompleteKey() {
    // A key written as "UI_1" becomes "@UI_1", without which Localization2 would show the key
    // itself.
    if (!key.empty() && !key.starts_with('@')) key.insert(0, "@");
    if (const auto* label = object().GetComponent<Engine::Label>(); label && key.empty()) key = label->text();
}

void UILocalize2::OnLocalize() {
    CompleteKey();
    if (key.empty()) return;
    const std::string localized = Localization2::Get(keyValue.empty() ? key : key + "|" + keyValue);
    if (localized != curValue) SetValue(localized);
}

void UILocalize2::SetText(const std::string& argument) {
    // A panel may write to its labels before their own creation step.
    if (curValue.empty()) CompleteKey();
    if (key.empty()) return;
    // The text is built before the argument is stored: a wrong format throws here, and the earlier
    // argument then stays for the next change of language.
    const std::string localized = Localization2::Get(key + "|" + argument);
    keyValue = argument;
    SetValue(localized);
}

void UILocalize2::SetValue(const std::string& finished) {
    if (finished.empty()) return;
    if (auto* label = object().GetComponent<Engine::Label>()) {
        auto* input = object().GetComponentInParent<Engine::TextInput>(true);
        // The label of a text input shows what the player types, so the text becomes the
        // placeholder instead.
        if (input && input->label == label)
            input->placeholder = finished;
        else
            label->SetText(finished);
    } else if (auto* image = object().GetComponent<Engine::Image>()) {
        auto* button = object().GetComponentInParent<Engine::Button>(true);
        // The button keeps a sprite of its own for the normal state, and would bring back the old
        // one if only the image changed.
        if (button && button->target == image) button->normalSprite = finished;
        image->sprite = finished;
        image->SizeToSprite();
    } else {
        // With neither widget present, curValue is left alone, so value() does not report a text
        // that was never shown.
        return;
    }
    curValue = finished;
}

} // namespace Tavrin
