#pragma once

#include "framework/ui/binding/DataSetter.h"
#include "platform/base/Enum.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Tavrin {

class UISpan;

/// What the widgets that follow a truth value have in common.
class BindSwitch : public DataSetter<bool> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the opposite of the value.
    bool reversed = false;

protected:
    using DataSetter<bool>::OnValueChanged;
    void OnValueChanged(const bool& newValue) override;
    virtual void Apply(bool on) = 0;
};

/// Shows an object while the value is true. To hide its own object, it needs `keepLiveOnDisabled`.
class BindObjectToggle : public BindSwitch {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> go;

private:
    void Apply(bool on) override;
};

/// Sets a toggle.
class BindUIToggle : public BindSwitch {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Toggle> uiToggle;

private:
    void Apply(bool on) override;
};

/// Enables a button, or shows it.
class BindUIButton : public BindSwitch {
public:
    enum class ControlType { toggleActive, toggleEnable };

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Button> uiButton;
    ControlType controlType = ControlType::toggleEnable;

private:
    void Apply(bool on) override;
};
ENGINE_ENUM(BindUIButton::ControlType, toggleActive, toggleEnable)

/// Tells a span whether to leave room for the banner.
class BindUISpan : public BindSwitch {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UISpan> uiSpan;

private:
    void Apply(bool on) override;
};

} // namespace Tavrin
