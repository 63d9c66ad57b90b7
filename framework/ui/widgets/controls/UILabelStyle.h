#pragma once

#include <string>

#include "platform/widgets/visuals/Label.h"

namespace Tavrin {

/// A named set of label settings, as an authored record.
struct UILabelStyle {
    enum class FontStyle { Normal, Bold, Italic, BoldItalic };
    enum class Effect { None, Shadow, Outline };
    enum class Modifier { None, UpperCase, LowerCase };
    enum class Overflow { Shrink, Cut, Grow, GrowDown };

    void Describe(Engine::Fields& fields);

    std::string name;
    std::string font;
    /// The path of an asset that carries the font.
    std::string fontObject;
    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    Engine::Color fontColor = Engine::BLACK;
    Engine::Label::Align alignment = Engine::Label::Align::Left;
    bool useFloatSpacing = false;
    int spacingX = 0, spacingY = 0;
    float floatSpacingX = 0, floatSpacingY = 0;
    bool useGradient = false;
    Engine::Color gradientTop = Engine::WHITE;
    Engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1};
    Effect effectStyle = Effect::None;
    Engine::Color effectColor = Engine::BLACK;
    Engine::Vec2 effectDistance{1, 1};
    Modifier modifier = Modifier::None;
    Overflow overflow = Overflow::Shrink;
    bool overflowEllipsis = false;
    int overflowWidth = 0, overflowHeight = 0;
};
ENGINE_ENUM(UILabelStyle::FontStyle, Normal, Bold, Italic, BoldItalic)
ENGINE_ENUM(UILabelStyle::Effect, None, Shadow, Outline)
ENGINE_ENUM(UILabelStyle::Modifier, None, UpperCase, LowerCase)
ENGINE_ENUM(UILabelStyle::Overflow, Shrink, Cut, Grow, GrowDown)

} // namespace Tavrin
