#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Tavrin {

/// Keeps the label or the image on its object in the current language. Callback lists can call "SetText:<argument>",
/// "SetValue:<text>" and "OnLocalize".
class UILocalize2 : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// With or without its "@". When it is empty, the label's own text is taken.
    std::string key;

    const std::string& text() const { return key; }
    /// Shows the key's text with this argument, which it keeps for a later change of language.
    void SetText(const std::string& argument);

    /// What was last shown.
    const std::string& value() const { return curValue; }
    /// Shows a finished text; for an image, the name of a sprite. An empty one changes nothing.
    void SetValue(const std::string& finished);

    void OnLocalize();

protected:
    void OnCreate() override;

private:
    void CompleteKey();

    std::string keyValue;
    std::string curValue;
};

} // namespace Tavrin
