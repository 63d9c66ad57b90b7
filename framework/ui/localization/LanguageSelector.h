/*
 * Passes a click on its button to a handler, together with the language code that the template
 * gave it.
 */
#pragma once

#include <string>

#include "platform/assets/Fields.h"
#include "platform/widgets/controls/Button.h"

namespace Tavrin {

/// The button of one language in a list of them.
class LanguageSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, btn, language); }

    void Init(Engine::Delegate<void(const std::string& language)> handler) {
        // The handler is stored before the button is wired, since OnClick calls it without a check
        // of its own.
        onClick = std::move(handler);
        btn->onClick.Add({this, &LanguageSelector::OnClick});
    }
    const std::string& GetLanguage() const { return language; }

private:
    void OnClick() { onClick(language); }

    Engine::Ref<Engine::Button> btn;
    std::string language;
    Engine::Delegate<void(const std::string&)> onClick;
};

} // namespace Tavrin
