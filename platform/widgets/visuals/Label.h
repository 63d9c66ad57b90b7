#pragma once

#include <memory>
#include <string>

#include "platform/widgets/Widget.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {

/// A text that wraps and then shrinks to fit its rectangle. A side of the rectangle that is zero and not stretched by
/// anchors follows the text instead. A text that is a key of the text table ("@...") is shown in the current language.
class Label : public Widget, public LayoutHandler {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// Makes the labels whose `font` is `name` use another face, as a language may need.
    static void RedirectFont(const std::string& name, const std::string& face);

    Label();
    ~Label() override;
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    void OnLayout() override;

    /// As it was given: a key stays a key.
    const std::string& text() const { return source; }
    void SetText(std::string value) { source = std::move(value); }
    /// What the player reads.
    std::string shownText() const;
    /// The font size after shrinking.
    float fittedFontSize();
    /// The extent of the text as it is drawn.
    Vec2 printedSize();
    /// For a stack: limits a width that follows the text. Answers false when the width is fixed.
    bool SqueezeInto(float width);

    /// Empty for the default font.
    std::string font;
    float fontSize = 44;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Zero allows as many as fit.
    int maxLines = 0;
    float lineSpacing = 1;
    bool shrink = true;
    /// The most that a width which follows the text grows to; zero for no limit.
    float maxWidth = 0;
    Color shadow = CLEAR;
    Vec2 shadowOffset{0, -4};
    Color outline = CLEAR;
    float outlineWidth = 3;

protected:
    void OnCreate() override;

private:
    struct Fitted;
    const Fitted& Fit();

    std::string source;
    /// 1 on each axis whose size follows the text. It is a field so that a copy of a live label keeps it.
    Vec2i followsText;
    float squeezedWidth = 0;
    std::unique_ptr<Fitted> fitted;
};
ENGINE_ENUM(Label::Align, Left, Center, Right)
ENGINE_ENUM(Label::VerticalAlign, Top, Middle, Bottom)

} // namespace Engine
