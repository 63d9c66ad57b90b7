#pragma once

#include <optional>
#include <string>

#include "framework/ui/binding/ChangePace.h"
#include "framework/ui/binding/DataSetter.h"

namespace Engine {
class Label;
}

namespace Tavrin {

class TweenLabelCounter;
class UILocalize2;

/// Shows the value as text: as the argument of `uiLocalize` if there is one, else by counting to it with `tweenLabel`,
/// else on `uiLabel` through `format`. The first value is never counted to. Callback lists can call "OnLocalize" and
/// the four updates with the text as the argument: "UpdateText:120".
class BindUILabel : public DataSetter<std::string> {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateText(const std::string& value);
    void UpdateDirect(const std::string& value);
    /// Throws `Engine::FormatError` for a text that is no integer.
    void UpdateTween(const std::string& value);
    void UpdateLocalize(const std::string& value);
    /// Shows the last text again, in the present language.
    void OnLocalize();

    Engine::Ref<UILocalize2> uiLocalize;
    Engine::Ref<Engine::Label> uiLabel;
    Engine::Ref<TweenLabelCounter> tweenLabel;
    /// Holds "{0}", or is the key of a text that does.
    std::string format;
    ChangePace pace;

protected:
    using DataSetter<std::string>::OnValueChanged;
    void OnValueChanged(const std::string& newValue) override { Show("OnValueChanged", newValue); }
    void OnCreate() override;

private:
    void Show(std::string_view stepName, std::string value);

    bool isInited = false;
    std::optional<std::string> text;
};

} // namespace Tavrin
