#pragma once

#include <string>

#include "platform/assets/ActionList.h"
#include "platform/widgets/input/TouchHandler.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {

class Label;

/// A line of text that the player types while its object is selected.
class TextInput : public Component, public TouchHandler, public LayoutHandler {
public:
    void Describe(Fields& fields) override;

    Ref<Label> label;
    /// Shown, faintly, while there is no text.
    std::string placeholder;
    /// In characters; zero for no limit.
    int maxLength = 0;
    ActionList onChange, onSubmit;

    const std::string& text() const { return typed; }
    void SetText(const std::string& value);

    void OnInput(const std::string& text) override;
    void OnKey(Key key) override;
    void OnSubmit() override;
    void OnLayout() override;

protected:
    void OnCreate() override;

private:
    std::string typed;
};

} // namespace Engine
